#include "ui/popups/PopUpWindow.h"

#include <utility>

#include "ui/Localized.h"

namespace VantorFramework::Utils::UI {

void PopUpWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    okayButton->onClick.Add(this, &PopUpWindow::OnOkayClicked);
    if (cancelButton) cancelButton->onClick.Add(this, &Window::Hide);
}

void PopUpWindow::SetArgs(std::string messageKey) {
    WindowWithArgs::SetArgs(std::move(messageKey));
    okayGivenSinceRequest_ = false;
}

void PopUpWindow::OnStartShowing(const std::string& messageKey) {
    if (!okayGivenSinceRequest_) SetOkayAction(nullptr, false);
    messageText->SetText(Localized(messageKey));
}

void PopUpWindow::OnOkay(std::function<void()> action) {
    SetOkayAction(std::move(action), true);
    okayGivenSinceRequest_ = true;
}

void PopUpWindow::SetOkayAction(std::function<void()> action, bool cancellable) {
    onOkay_ = std::move(action);
    if (cancelButton) cancelButton->Owner().SetActive(cancellable);
}

void PopUpWindow::OnOkayClicked() {
    AnswerAndHide([this] {
        if (const auto action = std::exchange(onOkay_, nullptr)) action();
    });
}

}  // namespace VantorFramework::Utils::UI
