#pragma once

#include "core/services/backend/IFacebookProfile.h"
#include "ui/cloud/SocialButton.h"

namespace VantorFramework::Utils::UI {

/// Signs in to the social network, or out of it. Without an `IFacebookProfile` module it stays as it was built.
class FacebookLoginButton final : public SocialButton {
public:
    void UpdateProfile(const Account& profile) { ShowStatus("#logout", profile); }
    void SetLoggedOut() { ShowStatus("#login", nullptr); }

    void OnPointerClick(const PointerEvent&) override;

private:
    bool BindModule() override;
    void Facebook_OnLogin(const Account& profile) { UpdateProfile(profile); }

    Ref<Core::IFacebookProfile> facebook_;

    DESCRIBE(FacebookLoginButton, (SocialButton))
};

}  // namespace VantorFramework::Utils::UI
