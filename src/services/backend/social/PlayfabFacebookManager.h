#pragma once

#include <memory>

#include "core/modules/Module.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/IFacebookCloudAuthentication.h"
#include "core/services/backend/IFacebookProfile.h"
#include "core/services/device/INetworkManager.h"
#include "services/backend/BackendCalls.h"
#include "services/backend/login/PlayfabConfig.h"

namespace VantorFramework::Playfab {

/// The social account's way into the backend. The game supplies the `IFacebookProfile` module that signs in, without
/// which every operation fails; the login module keeps the session that results.
class PlayfabFacebookManager final : public Module, public IFacebookCloudAuthentication {
public:
    using Account = std::shared_ptr<FacebookProfile>;

    Account Profile() const override;
    IPromise<Account> LinkAccount() override;
    IPromise<> UnlinkAccount() override;
    IPromise<CloudActionResult> Login() override;
    bool IsLinked() const override;

    /// Both sign in first when that is needed. They return `promise`, unless there is no module to sign in with.
    IPromise<CloudActionResult> LoginWithFacebook(Promise<CloudActionResult> promise);
    IPromise<Account> LinkFacebookAccount(Promise<Account> promise);

    /// Ties this device to the account that is logged in, unless another account has it.
    IPromise<> LinkDevice();

private:
    void OnInit() override;

    /// Logs when it cannot.
    bool CanUseFacebook();
    void SignInAndLogin(const Promise<CloudActionResult>& promise);
    /// A `renewal` logs the present session's player in again, and ties no device.
    void SendLogin(const Account& account, const Promise<CloudActionResult>& promise, bool renewal);
    /// The renewal of a session that a social login opened: only while the phone's social session holds, since
    /// asking the player to sign in is not for a call to do.
    IPromise<CloudActionResult> Renew();
    void SendLink(const Account& account, const Promise<Account>& promise);

    Ref<IFacebookProfile> facebook_;
    Ref<ICloudAuthentication> auth_;
    std::shared_ptr<const PlayfabConfig> config_ = std::make_shared<PlayfabConfig>();

    DESCRIBE(PlayfabFacebookManager, (Module, IFacebookCloudAuthentication))
    ATTRIBUTES(DependsOn<IFacebookProfile, ICloudAuthentication, INetworkManager>(), Configurable<PlayfabConfig>())
};

}  // namespace VantorFramework::Playfab
