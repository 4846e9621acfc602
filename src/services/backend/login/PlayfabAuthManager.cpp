/*
 * Takes the player from consent to a logged-in profile and renews the session when the backend
 * ends it. Custom-id logins, device logins and renewals all go through SendLogin; its success,
 * like an external login's payload, ends in ProcessProfile, which replaces the profile, raises the
 * events and sets `connected_`. Profile and connection are separate states: an ended session
 * clears only `connected_`, while Logout drops the profile.
 */
#include "services/backend/login/PlayfabAuthManager.h"

#include <algorithm>

#include "base/json/Json.h"
#include "base/text/Format.h"
#include "core/app/App.h"
#include "core/services/device/ISerializator.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "platform/device/IDevice.h"
#include "services/backend/BackendSession.h"

namespace VantorFramework::Playfab {
namespace {

constexpr float kPatienceSeconds = 5;

/// The custom identifier alone logs a player in, so the log gets only enough of it to tell two apart.
std::string Masked(const std::string& id) {
    constexpr std::size_t kShown = 4;
    // The id "abcdef12" becomes "...ef12". The `min` keeps the subtraction from wrapping below
    // zero, so an id of three characters is kept whole.
    return "..." + id.substr(id.size() - std::min(id.size(), kShown));
}

/// `promise`, or `fallback` when that takes too long.
template <class T>
IPromise<T> OrAfterAWhile(ITimer& timer, const IPromise<T>& promise, T fallback, double heldBackSeconds = 0) {
    const auto late = Promise<T>::Create();
    // The patience is added to the time the request is held back: 40 seconds of waiting give a
    // limit of 45.
    timer.WaitForUnscaled(static_cast<float>(heldBackSeconds + kPatienceSeconds)).Done([late, fallback] {
        late.Resolve(fallback);
    });
    // The first to settle decides. The other is not cancelled, so a late login still has its
    // effects.
    return Promise<T>::Race({promise, late});
}

}  // namespace

void PlayfabAuthManager::OnSetUp(IApp&) {
    // Only a config that was found replaces the default one, so `config_` can be read without a
    // null check.
    if (auto config = GetModuleConfig<PlayfabConfig>()) config_ = std::move(config);
}

IPromise<> PlayfabAuthManager::GetInitPromise() {
    // A stored profile makes LoggedIn true before the backend has been reached. Code that needs a
    // live session has to look at `connected_` as well.
    if (App().Serializator()->Exists<PlayfabProfile>()) profile_ = App().Serializator()->Deserialize<PlayfabProfile>();

    host_ = config_->host;
    if (config_->TitleId().empty()) {
        LogError("You need to specify Playfab Title Id in the PlayfabConfig");
        return Promise<>::Rejected(InvalidOperationError("PlayfabAuthManager is not configured"));
    }
    Client().SetTitleId(config_->TitleId());
    Client().SetEndpoint(config_->endpoint);
    Client().OnSessionEnded.Add(this, &PlayfabAuthManager::Client_OnSessionEnded);

    const IPromise<bool> consent = AskForConsent();
    // The ads module may not be ready during this start, so listening waits until the modules are
    // initialised.
    Core::App<>::WaitForState(AppState::ModulesInitialized, Bind(&PlayfabAuthManager::ListenToAds));

    const auto started = Promise<>::Create();
    consent
        .Done(Bind([this, started](bool accepted) {
            // `started` stays pending here, so what waits on the start does not go on while the
            // app closes.
            if (!accepted) return Application::Quit();
            hasConsent_ = true;
            // `Always` lets the start finish after a failed or timed-out login too, so the app can
            // run without the backend.
            LoginWithDeviceId().Always([started] { started.Resolve(); });
        }))
        .Catch([started](const ErrorPtr& error) { started.Reject(error); });
    return started;
}

IPromise<bool> PlayfabAuthManager::AskForConsent() {
    // Without a provider there is nobody to ask, and the start goes on as if the player had
    // agreed.
    if (const auto privacy = App().GetModule<IPrivacyPolicyProvider>()) return privacy->Comply();
    if (config_->useAdvertisementdIdForAuth) {
        Engine::Log::Error("Using advertisement id without IPrivacyPolicyProvider. Consider adding it!");
    }
    return Promise<bool>::Resolved(true);
}

std::string PlayfabAuthManager::GetDeviceId() const {
    if (Platform::Device().IsEditor() && !config_->debugEditorDeviceId.empty()) return config_->debugEditorDeviceId;
    return Platform::Device().UniqueIdentifier();
}

// Gives an id in every case, so a device login is not held up for long: the device's own at once
// in the editor or with the setting off, and otherwise when the answer is empty or late.
IPromise<std::string> PlayfabAuthManager::GetAdvertisingId() {
    if (!config_->useAdvertisementdIdForAuth || Platform::Device().IsEditor()) {
        return Promise<std::string>::Resolved(GetDeviceId());
    }
    const auto answered = Promise<std::string>::Create();
    Platform::Device().RequestAdvertisingIdentifier(
        Bind([this, answered](const Platform::AdvertisingIdentifier& answer) {
            if (answer.id.empty()) Log("Cannot get Advertising Identifier: " + answer.error);
            answered.Resolve(answer.id.empty() ? GetDeviceId() : answer.id);
        }));
    return OrAfterAWhile(*App().Timer(), answered, GetDeviceId());
}

IPromise<CloudActionResult> PlayfabAuthManager::Login() {
    // All three are needed: the restored profile alone proves no session, and the client may have
    // lost its login since `connected_` was set.
    if (profile_ && connected_.Value() && Client().IsLoggedIn()) {
        return Promise<CloudActionResult>::Resolved(CloudActionResult::Success);
    }
    if (Session().CanRenew()) {
        // Read before the renewal is asked for, so that the limit covers the wait as well as the
        // answer.
        const double heldBack = Session().SecondsUntilRenewal();
        return OrAfterAWhile(*App().Timer(), Session().RenewWhenDue(), CloudActionResult::Timeout, heldBack);
    }
    return LoginWithDeviceId();
}

IPromise<CloudActionResult> PlayfabAuthManager::LoginWithDeviceId() {
    // The app goes on after a start that failed, and its other modules then ask for logins.
    if (!hasConsent_) return Promise<CloudActionResult>::Resolved(CloudActionResult::UnknownError);
    if (login_ && login_.IsPending()) return login_;

    const auto promise = Promise<CloudActionResult>::Create();
    // Set before the advertising id is asked for, which can take seconds. A second caller in that
    // time finds a pending login and joins it instead of sending another.
    login_ = promise;
    GetAdvertisingId().Done(Bind([this, promise](const std::string& id) {
        LoginWithCustomId(id, true)
            .Done([promise](CloudActionResult result) { promise.Resolve(result); })
            .Catch([promise](const ErrorPtr& error) { promise.Reject(error); });
    }));
    return promise;
}

IPromise<CloudActionResult> PlayfabAuthManager::LoginWithCustomId(const std::string& id, bool createAccount) {
    return OrAfterAWhile(*App().Timer(), SendLogin(id, createAccount, false), CloudActionResult::Timeout);
}

IPromise<CloudActionResult> PlayfabAuthManager::SendLogin(const std::string& id, bool createAccount, bool renewal) {
    OnLoginAttempt.Raise();
    Log(Format("Trying to log into playfab with id '{0}'...Create account: {1}", Masked(id), createAccount));

    const auto promise = Promise<CloudActionResult>::Create();
    const auto onResult = [this, id, promise](const Backend::LoginResult& result) {
        // Recorded before ProcessProfile raises its events, so their handlers already read the new
        // id.
        loggedInCustomId_ = id;
        // The same id logs the same player in again, and creates no account: one that is gone stays gone. The device's
        // logins meanwhile share it, with their time-out; the calls that wait on it wait for its answer.
        Session().Opened([this, id] {
            const IPromise<CloudActionResult> renewal = SendLogin(id, false, true);
            login_ = OrAfterAWhile(*App().Timer(), renewal, CloudActionResult::Timeout);
            return renewal;
        });
        ProcessProfile(result.InfoResultPayload.value(), promise);
        Log(Format("Logged in using custom device id: new account: {0}, '{1}'. json: {2}", result.NewlyCreated,
                   Masked(id), Json::Write(result)));
    };
    // Failures resolve with a result code instead of rejecting, so callers must check the value. A
    // deleted account is reported as AccountNotFound too.
    const auto onError = [this, promise](const Backend::BackendError& error) {
        Log("Login using custom device id failed: " + error.CodeName());
        // A renewal that a logout or another login overtook changes nothing.
        if (error.notLoggedIn) return promise.Resolve(CloudActionResult::UnknownError, true);
        connected_.SetValue(false);
        const bool noAccount =
            error.code == Backend::ErrorCode::AccountNotFound || error.code == Backend::ErrorCode::AccountDeleted;
        promise.Resolve(noAccount ? CloudActionResult::AccountNotFound : CloudActionResult::UnknownError, true);
    };
    const Backend::LoginWithCustomIdRequest request{TitleId(), id, createAccount, infoRequestParameters};
    Client().LoginWithCustomID(request, Bind(onResult), Bind(onError), LoginKindOf(renewal));
    return promise;
}

void PlayfabAuthManager::ProcessExternalLogin(const std::any& payload, Promise<CloudActionResult> promise) {
    // The pointer form of `any_cast` gives null for an empty payload or another type, where the
    // reference form would throw.
    const auto* info = std::any_cast<Backend::LoginPayload>(&payload);
    if (!info) {
        Log("ProcessPlayerInfo failed! Empty payload");
        return promise.Reject(Error("PLAYFAB: Empty payload!"));
    }
    ProcessProfile(*info, promise);
}

void PlayfabAuthManager::ProcessProfile(const Backend::LoginPayload& payload,
                                        const Promise<CloudActionResult>& promise) {
    // The id is copied out before the profile is replaced, as the comparison below needs the old
    // one.
    const std::optional<std::string> shown = profile_ ? std::optional(profile_->Id()) : std::nullopt;
    profile_ = std::make_shared<PlayfabProfile>(payload, App().Net());
    // An empty optional differs from any id, so a first login counts as a change of player. A
    // renewal for the same player raises only OnLogin.
    if (shown != profile_->Id()) OnPlayerChanged.Raise();
    OnLogin.Raise();
    // A handler may have logged out again.
    if (profile_) App().Serializator()->Serialize(*profile_);
    if (config_->checkGameMeta) VerifyVersion();
    connected_.SetValue(true);
    promise.Resolve(CloudActionResult::Success, true);

    // Comes after the promise is resolved, so the login does not wait for the referrer.
    if (const auto referrers = App().GetModule<IInstallReferrerProvider>()) {
        referrers->GetReferrer().Done(Bind(&PlayfabAuthManager::ReportInstallReferrer));
    }
}

// When connected, the callback runs at once, inside this call. Otherwise any result but Success,
// Timeout included, goes to `reject` under its enum name.
void PlayfabAuthManager::CheckLogin(std::function<void()> callback, std::function<void(const ErrorPtr&)> reject) {
    if (profile_ && connected_.Value()) return callback();
    Login()
        .Done([callback, reject](CloudActionResult result) {
            if (result != CloudActionResult::Success) return reject(Error(EnumName(result)).Share());
            callback();
        })
        .Catch(reject);
}

void PlayfabAuthManager::Client_OnSessionEnded() {
    Log("The backend has ended the session");
    connected_.SetValue(false);
}

void PlayfabAuthManager::Logout() {
    Client().ForgetAllCredentials();
    // Emptied before the events, so their handlers see a logged-out manager. OnPlayerChanged needs
    // a profile to have been there; OnLogout is raised regardless.
    const auto shown = std::exchange(profile_, nullptr);
    App().Serializator()->Delete<PlayfabProfile>();
    if (shown) OnPlayerChanged.Raise();
    OnLogout.Raise();
}

void PlayfabAuthManager::Log(const std::string& message) {
    // The message is captured by value because the line is written when the main-thread promise
    // resolves, which may be after the caller has returned.
    App().Timer()->WaitForMainThread().Done(Bind([this, message] { Module::Log("PLAYFAB: " + message); }));
}

}  // namespace VantorFramework::Playfab
