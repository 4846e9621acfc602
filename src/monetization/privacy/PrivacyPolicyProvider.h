#pragma once

#include <string>

#include "core/modules/Module.h"
#include "core/services/ads/IPrivacyPolicyProvider.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/windows/IWindowsManager.h"

namespace VantorFramework::Privacy {

class PrivacyPolicyConfig final : public ModuleConfig {
public:
    /// Whether consent is asked for at all.
    bool showOnLoad = true;
    std::string privacyLink;
    std::string termsOfServiceLink;
    /// Of the window's text, whose arguments are the two links.
    std::string localizationKey;
    bool enableToggleByDefault = false;

    DESCRIBE(PrivacyPolicyConfig, (ModuleConfig), showOnLoad, privacyLink, termsOfServiceLink, localizationKey,
             enableToggleByDefault)
};

/// Asks for consent until the player has given it once, and remembers that on the device.
class PrivacyPolicyProvider final : public Module, public IPrivacyPolicyProvider {
public:
    static constexpr const char* PRIVACY_POLICY_ACCEPTED_KEY = "privacy_policy_accepted";

    bool IsInCompliance() const override;

    /// Resolves with the player's answer; an acceptance is saved first. Whoever asks while the window is up shares its
    /// answer.
    IPromise<bool> Comply() override;

private:
    Promise<bool> asking_;

    DESCRIBE(PrivacyPolicyProvider, (Module, IPrivacyPolicyProvider))
    ATTRIBUTES(DependsOn<IWindowsManager, ILocalizationManager>(), Configurable<PrivacyPolicyConfig>())
};

}  // namespace VantorFramework::Privacy
