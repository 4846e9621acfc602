#include "monetization/privacy/PrivacyPolicyProvider.h"

#include "engine/storage/Preferences.h"
#include "monetization/RequiredConfig.h"
#include "ui/popups/PrivacyPolicyWindow.h"

namespace VantorFramework::Privacy {

using Utils::UI::PrivacyPolicyWindow;

bool PrivacyPolicyProvider::IsInCompliance() const {
    return Preferences::HasKey(PRIVACY_POLICY_ACCEPTED_KEY);
}

IPromise<bool> PrivacyPolicyProvider::Comply() {
    const auto config = RequiredConfig<PrivacyPolicyConfig>(*this);
    if (!config->showOnLoad || IsInCompliance()) return Promise<bool>::Resolved(true);
    if (asking_ && asking_.IsPending()) return asking_;

    const PrivacyPolicyWindow::Args args{
        .acceptedByDefault = config->enableToggleByDefault,
        .messageBody =
            App().Local()->GetText(config->localizationKey, {config->privacyLink, config->termsOfServiceLink})};
    const auto answer = asking_ = Promise<bool>::Create();
    // A window that could not be shown counts as a refusal.
    App().WindowsManager()->Show<PrivacyPolicyWindow, PrivacyPolicyWindow::Args, bool>(args).Always(
        [answer](bool accepted) {
            if (accepted) {
                Preferences::SetInt(PRIVACY_POLICY_ACCEPTED_KEY, 1);
                Preferences::Save();
            }
            answer.Resolve(accepted);
        });
    return answer;
}

}  // namespace VantorFramework::Privacy
