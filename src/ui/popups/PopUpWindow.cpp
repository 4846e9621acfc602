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
    // Taking the shown pop-up over would put this request's okay action under the other one's message.
    if (requested_ || IsShown()) {
        waiting_.push_back({.messageKey = std::move(messageKey)});
    } else {
        Take(std::move(messageKey));
    }
}

void PopUpWindow::Take(std::string messageKey) {
    WindowWithArgs::SetArgs(std::move(messageKey));
    requested_ = true;
    okayGivenSinceRequest_ = false;
}

void PopUpWindow::OnStartShowing(const std::string& messageKey) {
    requested_ = false;
    if (!okayGivenSinceRequest_) SetOkayAction(nullptr, false);
    messageText->SetText(Localized(messageKey));
}

void PopUpWindow::OnHidden() {
    if (waiting_.empty()) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    Take(std::move(next.messageKey));
    if (next.onOkay) GiveOkay(std::move(next.onOkay));
    if (next.hidden) Window::HidePromise().Done([hidden = next.hidden] { hidden.Resolve(); });
    Show();
}

void PopUpWindow::OnOkay(std::function<void()> action) {
    if (waiting_.empty()) return GiveOkay(std::move(action));
    waiting_.back().onOkay = std::move(action);
}

IPromise<> PopUpWindow::HidePromise() {
    if (waiting_.empty()) return Window::HidePromise();
    Promise<>& hidden = waiting_.back().hidden;
    if (!hidden) hidden = Promise<>::Create();
    return hidden;
}

void PopUpWindow::GiveOkay(std::function<void()> action) {
    SetOkayAction(std::move(action), true);
    okayGivenSinceRequest_ = true;
}

void PopUpWindow::SetOkayAction(std::function<void()> action, bool cancellable) {
    onOkay_ = std::move(action);
    if (cancelButton) cancelButton->Owner().SetActive(cancellable);
}

void PopUpWindow::OnOkayClicked() {
    // A message that the action asks for waits for this one to hide.
    if (const auto action = std::exchange(onOkay_, nullptr)) action();
    Hide();
}

}  // namespace VantorFramework::Utils::UI
