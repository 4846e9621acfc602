/*
 * Logs players into the backend with a Facebook access token, and links or unlinks that account
 * for a player already logged in. Login and linking share one shape: with a Facebook profile at
 * hand the request goes out, otherwise the player signs in first and the same method runs again
 * with the same promise. A successful login registers Renew with the session, hands the payload to
 * auth_, raises OnLogin and, unless it was a renewal, ties the device. Logins go straight to
 * Client(), the other requests through Session().
 */
#include "services/backend/social/PlayfabFacebookManager.h"

#include <any>

#include <fmt/format.h>

#include "base/errors/SupportErrors.h"
#include "base/json/Json.h"
#include "core/app/IApp.h"
#include "platform/device/IDevice.h"
#include "services/backend/BackendSession.h"

namespace VantorFramework::Playfab {
namespace {

constexpr char kNoModule[] = "IFacebookProfile Module not found";

}  // namespace

void PlayfabFacebookManager::OnInit() {
    auth_ = App().GetModule<ICloudAuthentication>();
    facebook_ = App().GetModule<IFacebookProfile>();
    // Without a module config the default-constructed one stays, so SendLogin has a config_ to
    // read.
    if (auto config = GetModuleConfig<PlayfabConfig>()) config_ = std::move(config);
}

bool PlayfabFacebookManager::CanUseFacebook() {
    if (!facebook_) LogError(fmt::format("Cannot use Facebook. {}", kNoModule));
    return static_cast<bool>(facebook_);
}

// The account as the backend's profile has it, which can differ from facebook_->Profile(), the one
// that login and linking take their token from.
PlayfabFacebookManager::Account PlayfabFacebookManager::Profile() const {
    return auth_->LoggedIn() ? auth_->Profile()->FacebookProfile() : nullptr;
}

bool PlayfabFacebookManager::IsLinked() const {
    return auth_->LoggedIn() && auth_->Profile()->LinkedToFacebook();
}

IPromise<CloudActionResult> PlayfabFacebookManager::Login() {
    return LoginWithFacebook(Promise<CloudActionResult>::Create());
}

IPromise<CloudActionResult> PlayfabFacebookManager::LoginWithFacebook(Promise<CloudActionResult> promise) {
    if (!CanUseFacebook()) return Promise<CloudActionResult>::Resolved(CloudActionResult::UnknownError);
    if (const Account account = facebook_->Profile()) {
        SendLogin(account, promise, false);
    } else {
        SignInAndLogin(promise);
    }
    return promise;
}

// A failed request resolves the promise here; after a successful one it is passed to
// ProcessExternalLogin, and this method does not settle it.
void PlayfabFacebookManager::SendLogin(const Account& account, const Promise<CloudActionResult>& promise,
                                       bool renewal) {
    Log("Logging to Facebook using access token...");
    const auto onResult = [this, promise, renewal](const Backend::LoginResult& result) {
        Log("Logged to Facebook. Getting player info...");
        // Registered after a renewal too, as this handler serves both kinds of login.
        Session().Opened([this] { return Renew(); });
        auth_->ProcessExternalLogin(result.InfoResultPayload.value(), promise);
        OnLogin.Raise();
        // The promise of LinkDevice is dropped, so a device that cannot be linked does not fail
        // the login.
        if (!renewal) LinkDevice();
    };
    const auto onError = [this, promise](const Backend::BackendError& error) {
        Log("Logging to Facebook using access token failed! " + error.message);
        promise.Resolve(error.notLoggedIn ? CloudActionResult::UnknownError : CloudActionResult::AccountNotFound);
    };
    const Backend::LoginWithFacebookRequest request{config_->TitleId(), account->AccessToken, infoRequestParameters};
    Client().LoginWithFacebook(request, Bind(onResult), Bind(onError), LoginKindOf(renewal));
}

IPromise<CloudActionResult> PlayfabFacebookManager::Renew() {
    const Account account = facebook_ ? facebook_->Profile() : nullptr;
    // A sign-in that has ended is given as a result and not as a rejection, like the failures of
    // SendLogin.
    if (!account) {
        Log("The social session has ended; the player has to log in again");
        return Promise<CloudActionResult>::Resolved(CloudActionResult::UnknownError);
    }
    const auto promise = Promise<CloudActionResult>::Create();
    SendLogin(account, promise, true);
    return promise;
}

// The answer's profile only shows that signing in worked: LoginWithFacebook then asks facebook_
// for its account again, so the module has to have its Profile set before it answers, or the
// sign-in starts over.
void PlayfabFacebookManager::SignInAndLogin(const Promise<CloudActionResult>& promise) {
    Log("Facebook profile not found. Logging in...");
    const auto fail = Bind([this, promise](const std::string& reason) {
        Log("Logging to Facebook failed: " + reason);
        promise.Resolve(CloudActionResult::UnknownError);
    });
    const auto onAnswer = [this, promise, fail](const FacebookAuthResult& answer) {
        if (!answer.Profile) return fail(answer.Error);
        Log("Logged in to Facebook. Proceeding...");
        LoginWithFacebook(promise);
    };
    facebook_->Login().Done(Bind(onAnswer)).Catch([fail](const ErrorPtr& error) { fail(error->Message()); });
}

// Both phone systems share the two handlers and differ only in the request. Elsewhere the promise
// is rejected before anything is sent.
IPromise<> PlayfabFacebookManager::LinkDevice() {
    auto& phone = Platform::Device();
    if (!phone.IsIOS() && !phone.IsAndroid()) {
        return Promise<>::Rejected(NotSupportedError(
            fmt::format("PLAYFAB: {} platform not supported for linking device id.", phone.PlatformName())));
    }

    const auto promise = Promise<>::Create();
    // Points to a string literal, so the handlers can keep the pointer after this method returns.
    const char* system = phone.IsIOS() ? "IOS" : "Android";
    const auto onResult = Bind([this, system, promise](const Backend::EmptyRecord& result) {
        Log(fmt::format("{} device linked: {}", system, Json::Write(result)));
        promise.Resolve();
    });
    const auto onError = Bind([this, system, promise](const Backend::BackendError& error) {
        Log(fmt::format("{} device linking failed: {}", system, error.CodeName()));
        promise.Reject(Error(error.CodeName()));
    });
    if (phone.IsIOS()) {
        Session().Send(&Backend::BackendClient::LinkIOSDeviceID,
                       Backend::LinkIosDeviceRequest{phone.UniqueIdentifier(), phone.Model(), phone.OperatingSystem()},
                       onResult, onError);
    } else {
        Session().Send(
            &Backend::BackendClient::LinkAndroidDeviceID,
            Backend::LinkAndroidDeviceRequest{phone.UniqueIdentifier(), phone.Model(), phone.OperatingSystem()},
            onResult, onError);
    }
    return promise;
}

IPromise<PlayfabFacebookManager::Account> PlayfabFacebookManager::LinkAccount() {
    Log("Trying to link Facebook account...");
    return LinkFacebookAccount(Promise<Account>::Create());
}

// The Facebook account is looked up first and the backend login checked second: a player who has
// to sign in passes through here twice, and CheckLogin is reached on the second pass.
IPromise<PlayfabFacebookManager::Account> PlayfabFacebookManager::LinkFacebookAccount(Promise<Account> promise) {
    if (!CanUseFacebook()) return Promise<Account>::Rejected(NotImplementedError(kNoModule));
    if (const Account account = facebook_->Profile()) {
        auth_->CheckLogin(Bind([this, account, promise] { SendLink(account, promise); }), promise);
        return promise;
    }
    const auto onAnswer = [this, promise](const FacebookAuthResult& answer) {
        if (!answer.Success || !answer.Profile) return promise.Reject(Error(""));
        LinkFacebookAccount(promise);
    };
    facebook_->Login().Done(Bind(onAnswer)).Catch([promise](const ErrorPtr& error) { promise.Reject(error); });
    return promise;
}

void PlayfabFacebookManager::SendLink(const Account& account, const Promise<Account>& promise) {
    const auto onResult = [this, account, promise](const Backend::EmptyRecord& result) {
        Log("Facebook account linked: " + Json::Write(result));
        // The login may have ended while the request was under way, so it is checked again. The
        // profile is updated before the promise resolves, so a caller that then reads it finds the
        // new link.
        if (auth_->LoggedIn()) auth_->Profile()->LinkFacebookProfile(account);
        promise.Resolve(account);
    };
    const auto onError = [this, promise](const Backend::BackendError& error) {
        Log("Facebook account linking failed: " + error.message);
        promise.Reject(Error(error.message));
    };
    Session().Send(&Backend::BackendClient::LinkFacebookAccount, Backend::LinkFacebookRequest{account->AccessToken},
                   Bind(onResult), Bind(onError));
}

// A refusal by the backend leaves the profile's link and the Facebook sign-in as they were; both
// are undone only after the backend has agreed.
IPromise<> PlayfabFacebookManager::UnlinkAccount() {
    if (!CanUseFacebook()) return Promise<>::Rejected(NotImplementedError(kNoModule));
    if (!auth_->Connected().Value())
        return Promise<>::Rejected(Error("Cannot unlink facebook account! Not connected!"));
    if (!IsLinked()) return Promise<>::Rejected(Error("Facebook account not linked!"));

    Log("Trying to unlink Facebook account...");
    const auto promise = Promise<>::Create();
    const auto onResult = [this, promise](const Backend::EmptyRecord&) {
        if (auth_->LoggedIn()) auth_->Profile()->UnlinkFacebookProfile();
        facebook_->Logout();
        promise.Resolve();
        Log("Facebook account unlinked!");
    };
    const auto onError = [this, promise](const Backend::BackendError& error) {
        promise.Reject(Error(error.message));
        Log("Error trying to unlink Facebook account! " + error.message);
    };
    // UnlinkFacebookAccount takes the two callbacks and no request, so a lambda stands where the
    // other calls pass a member pointer and a request, and the result type is named explicitly.
    Session().Send<Backend::EmptyRecord>(
        [](Backend::OnResult<> done, Backend::OnError failed) { Client().UnlinkFacebookAccount(done, failed); },
        Bind(onResult), Bind(onError));
    return promise;
}

}  // namespace VantorFramework::Playfab
