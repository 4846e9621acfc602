#include "ui/widgets/AsyncButton.h"

#include "engine/runtime/Guarded.h"
#include "ui/widgets/CustomLoopAnimation.h"

namespace VantorFramework::Utils::UI {

void AsyncButton::OnClick() {
    if (!promise_ || loading_) return;
    loading_ = true;
    // A copy runs, since the action may call `Init`. One that throws, or gives no promise, must not leave the button
    // dead.
    IPromise<> running;
    Guarded(typeid(*this), [&running, action = promise_] { running = action(); });
    if (!running) running = Promise<>::Resolved();
    ShowLoading(true);
    running.Always(Bind([this] {
        ShowLoading(false);
        loading_ = false;
    }));
}

void AsyncButton::ShowLoading(bool loading) {
    loadingGroup->SetActive(loading);
    mainGroup->SetActive(!loading);
    if (auto* pulse = GetComponent<CustomLoopAnimation>()) loading ? pulse->Pause() : pulse->Resume();
}

}  // namespace VantorFramework::Utils::UI
