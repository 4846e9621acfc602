/*
 * Toggles between signing in and signing out: a stored profile decides which of the two a click
 * does and which label is shown. Logins reported by the module's event update the same label.
 */
#include "ui/cloud/FacebookLoginButton.h"

#include "core/app/App.h"

namespace VantorFramework::Utils::UI {

bool FacebookLoginButton::BindModule() {
    facebook_ = Core::App<>::Core()->GetModule<Core::IFacebookProfile>();
    if (!facebook_) return false;
    facebook_->OnLogin.Add(this, &FacebookLoginButton::Facebook_OnLogin);
    facebook_->Profile() ? UpdateProfile(facebook_->Profile()) : SetLoggedOut();
    return true;
}

void FacebookLoginButton::OnPointerClick(const PointerEvent&) {
    if (!facebook_) return;
    if (facebook_->Profile()) {
        facebook_->Logout();
        return SetLoggedOut();
    }
    // An answer without success puts the button back to its logged-out look.
    facebook_->Login().Done(Bind([this](const Core::FacebookAuthResult& result) {
        result.Success ? UpdateProfile(result.Profile) : SetLoggedOut();
    }));
}

}  // namespace VantorFramework::Utils::UI
