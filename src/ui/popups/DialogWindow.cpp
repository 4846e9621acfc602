#include "ui/popups/DialogWindow.h"

#include <utility>

#include "ui/Localized.h"

namespace VantorFramework::Utils::UI {

void DialogWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    cancelButton->onClick.Add(this, &DialogWindow::OnCancelClick);
    yesButton->onClick.Add(this, &DialogWindow::OnYesClick);
}

IPromise<bool> DialogWindow::ShowDialog(std::string_view messageKey, std::string_view yesKey,
                                        std::string_view cancelKey) {
    promise_ = Promise<bool>::Create();
    messageText->SetText(Localized(messageKey));
    cancelText->SetText(Localized(cancelKey));
    yesText->SetText(Localized(yesKey));
    return promise_;
}

void DialogWindow::Answer(bool yes) {
    AnswerAndHide([&] {
        if (const Promise<bool> promise = std::exchange(promise_, {})) promise.Resolve(yes);
    });
}

}  // namespace VantorFramework::Utils::UI
