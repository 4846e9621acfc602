#include "ui/popups/ProcessWindow.h"

#include <utility>

#include "ui/widgets/Rotator.h"

namespace VantorFramework::Utils::UI {

void ProcessWindow::SetArgs(IPromise<> promise) {
    WindowWithArgs::SetArgs(std::move(promise));
    // While the window is up a request shows nothing, so nothing else would watch the new promise.
    if (IsShown()) Watch(Arguments());
}

void ProcessWindow::OnStartShowing(const IPromise<>& promise) {
    Watch(promise);
}

void ProcessWindow::Watch(const IPromise<>& promise) {
    SetFailed(false);
    // By its id: a promise that held itself would never be freed if it never settled.
    const auto current = [this, id = promise.Id()] { return Arguments() && Arguments().Id() == id; };
    promise
        .Done(Bind([this, current] {
            if (current()) Hide();
        }))
        .Catch(Bind([this, current](const ErrorPtr&) {
            if (current()) SetFailed(true);
        }));
}

void ProcessWindow::OnFrame() {
    if (progressIcon) Rotator::Turn(*progressIcon);
}

void ProcessWindow::SetFailed(bool failed) {
    errorPanel->SetActive(failed);
    SetCloseButtonActive(failed);
    if (progressIcon) progressIcon->Owner().SetActive(!failed);
    processPanel->SetActive(!failed);
}

}  // namespace VantorFramework::Utils::UI
