#include "ui/popups/PrivacyPolicyWindow.h"

namespace VantorFramework::Utils::UI {

void PrivacyPolicyWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    acceptButton->onClick.Add(this, &PrivacyPolicyWindow::OnAccepClick);
    agreementToggle->OnValueChanged().Add(this, &PrivacyPolicyWindow::OnAgreementToggleValueChanged);
}

void PrivacyPolicyWindow::OnStartShowing(const Args& args) {
    privacyText->GetText().SetText(args.messageBody);
    agreementToggle->SetValue(args.acceptedByDefault);
    acceptButton->interactable = args.acceptedByDefault;
}

void PrivacyPolicyWindow::OnAccepClick() {
    AnswerAndHide([this] { Resolve(true); });
}

void PrivacyPolicyWindow::OnDenyClick() {
    AnswerAndHide([this] { Resolve(false); });
}

}  // namespace VantorFramework::Utils::UI
