/*
 * Shows whether the social account is linked to the backend account and lets a click change that.
 * The module's login event and the end of each request lead to SetLinked or SetUnlinked, which
 * also end the loading look. A failed request ends it too, then shows a popup and logs the error.
 */
#include "ui/cloud/LinkFacebookButton.h"

#include "core/app/App.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Log.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::Utils::UI {

bool LinkFacebookButton::BindModule() {
    facebook_ = Core::App<>::Core()->GetModule<Core::IFacebookCloudAuthentication>();
    if (!facebook_) {
        Owner().SetActive(false);
        return false;
    }
    facebook_->OnLogin.Add(this, &LinkFacebookButton::CloudManager_OnLogin);
    // Called once by hand, so that the button shows the present link without waiting for a login.
    CloudManager_OnLogin();
    return true;
}

void LinkFacebookButton::CloudManager_OnLogin() {
    facebook_->IsLinked() ? SetLinked(facebook_->Profile()) : SetUnlinked();
}

void LinkFacebookButton::SetLoading(bool loading) {
    loadingIcon->SetActive(loading);
    contentRoot->SetActive(!loading);
}

void LinkFacebookButton::SetLinked(const Account& profile) {
    SetLoading(false);
    ShowStatus("#unlink_account", profile);
}

void LinkFacebookButton::SetUnlinked() {
    SetLoading(false);
    ShowStatus("#link_account", nullptr);
}

void LinkFacebookButton::ShowError(const std::string& errorKey) {
    Core::App<>::Core()->WindowsManager()->Show<PopUpWindow, std::string>(errorKey);
}

void LinkFacebookButton::OnPointerClick(const PointerEvent&) {
    // This test comes before the one for the module, so a tap during loading never starts a second
    // request.
    if (loadingIcon->ActiveSelf()) return SetLoading(false);
    if (!facebook_) return;

    // Must precede the request: its handlers switch loading off, and switching it on after them
    // would leave the icon showing.
    SetLoading(true);
    if (facebook_->IsLinked()) {
        facebook_->UnlinkAccount()
            .Done(Bind(&LinkFacebookButton::SetUnlinked))
            .Catch(Bind(&LinkFacebookButton::OnFailed));
    } else {
        facebook_->LinkAccount().Done(Bind(&LinkFacebookButton::SetLinked)).Catch(Bind(&LinkFacebookButton::OnFailed));
    }
}

void LinkFacebookButton::OnFailed(const ErrorPtr& error) {
    SetLoading(false);
    // A refused sign-in comes without a message.
    ShowError(error->Message().empty() ? "#UnknownError" : error->Message());
    Log::Exception(*error);
}

}  // namespace VantorFramework::Utils::UI
