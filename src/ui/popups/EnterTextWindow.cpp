#include "ui/popups/EnterTextWindow.h"

#include <utility>

#include "base/text/Unicode.h"
#include "core/app/App.h"
#include "core/services/windows/IWindowsManager.h"
#include "ui/Localized.h"
#include "ui/popups/PopUpMessage.h"

namespace VantorFramework::Utils::UI {

void EnterTextWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    confirmButton->onClick.Add(this, &EnterTextWindow::OnConfirmClick);
}

void EnterTextWindow::OnStartShowing(const EnterTextArgs& args) {
    title->SetText(Localized(args.titleKey));
    textField->SetText(args.originalText);
    textField->characterLimit = args.characherLimit;
}

void EnterTextWindow::OnConfirmClick() {
    if (std::cmp_less(Utf16Length(textField->GetText()), Arguments().minCharsAmount)) {
        App<>::Core()->WindowsManager()->Show<PopUpMessage, std::string>("#too_short");
    } else {
        AnswerAndHide([this] { Resolve(textField->GetText()); });
    }
}

}  // namespace VantorFramework::Utils::UI
