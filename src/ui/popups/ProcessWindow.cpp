#include "ui/popups/ProcessWindow.h"

#include "ui/widgets/Rotator.h"

namespace VantorFramework::Utils::UI {

void ProcessWindow::OnStartShowing(const IPromise<>& promise) {
    SetFailed(false);
    promise.Done(Bind(&Window::Hide)).Catch(Bind([this](const ErrorPtr&) { SetFailed(true); }));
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
