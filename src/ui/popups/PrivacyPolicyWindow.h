#pragma once

#include <string>

#include "ui/lists/SimpleToggle.h"
#include "ui/widgets/HyperLink.h"
#include "ui/windows/WindowWithResult.h"

namespace VantorFramework::Utils::UI {

struct PrivacyPolicyArgs {
    bool acceptedByDefault = false;
    /// The text itself, not a key. It may hold link tags.
    std::string messageBody;
};

/// Asks the player to accept the privacy policy, and answers whether they did. It stores nothing.
class PrivacyPolicyWindow final : public Windows::WindowWithArgsAndResult<PrivacyPolicyArgs, bool> {
public:
    using Args = PrivacyPolicyArgs;

    Ref<Button> acceptButton;
    Ref<SimpleToggle> agreementToggle;
    Ref<HyperLink> privacyText;

    void Init(Windows::WindowsManager& windowsManager) override;
    void OnStartShowing(const Args& args) override;
    /// The template binds its deny button to this.
    void OnDenyClick();

private:
    void OnAgreementToggleValueChanged(bool agreed) { acceptButton->interactable = agreed; }
    void OnAccepClick();

    DESCRIBE(PrivacyPolicyWindow, (Window), acceptButton, agreementToggle, privacyText)
};

}  // namespace VantorFramework::Utils::UI
