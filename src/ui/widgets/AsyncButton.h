#pragma once

#include <functional>

#include "core/async/Promise.h"
#include "engine/canvas/controls/Button.h"
#include "ui/OwnComponent.h"

namespace VantorFramework::Utils::UI {

/// A button whose action takes a while. Until that settles, either way, it shows `loadingGroup` in place of
/// `mainGroup`, ignores taps and rests the `CustomLoopAnimation` on its object.
class AsyncButton final : public Component {
public:
    Ref<SceneObject> loadingGroup;
    Ref<SceneObject> mainGroup;
    Ref<Button> button;

    void Init(std::function<IPromise<>()> promise) { promise_ = std::move(promise); }
    Button& GetButton() { return OwnComponent(*this, button); }

    void OnCreate() override { GetButton().onClick.Add(this, &AsyncButton::OnClick); }
    void OnEnable() override { ShowLoading(false); }

private:
    void OnClick();
    void ShowLoading(bool loading);

    std::function<IPromise<>()> promise_;
    bool loading_ = false;

    DESCRIBE(AsyncButton, (Component), loadingGroup, mainGroup, button)
};

}  // namespace VantorFramework::Utils::UI
