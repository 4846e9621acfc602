/*
 * Binds the module once the app is initialized and draws the status, check mark and name that the
 * derived buttons ask for.
 */
#include "ui/cloud/SocialButton.h"

#include "core/app/App.h"
#include "ui/Localized.h"

namespace VantorFramework::Utils::UI {

void SocialButton::OnEnable() {
    Core::App<>::InitPromise().Done(Bind([this] {
        if (!bound_) bound_ = BindModule();
    }));
}

void SocialButton::ShowStatus(std::string_view statusKey, const Account& account) {
    shownAccount_ = account;
    statusText->SetText(Localized(statusKey));
    statusCheckmark->SetActive(account != nullptr);
    if (!nameText) return;

    nameText->SetText(account ? "..." : "");
    if (!account || !account->Name) return;
    account->Name.Done(Bind([this, asked = std::weak_ptr(account)](const std::string& name) {
        // The name may arrive after another account, or none, is shown, and is then dropped. The
        // weak pointer keeps this callback from holding the account alive.
        if (shownAccount_ && shownAccount_ == asked.lock()) nameText->SetText(name);
    }));
}

}  // namespace VantorFramework::Utils::UI
