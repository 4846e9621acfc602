#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/modules/Module.h"
#include "core/services/ads/IAdsManager.h"
#include "core/services/ads/IInstallReferrerProvider.h"
#include "core/services/ads/IPrivacyPolicyProvider.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/device/INetworkManager.h"
#include "services/backend/BackendCalls.h"
#include "services/backend/login/PlayfabConfig.h"
#include "services/backend/login/PlayfabProfile.h"

namespace VantorFramework::Playfab {

/// The app's one login to the backend. Its start asks for the player's consent, quits the app without it, and waits for
/// the first login attempt however that ends.
class PlayfabAuthManager final : public Module, public ICloudAuthentication {
public:
    static constexpr const char* SaveDataKey = "save_data";

    // The session: PlayfabAuthManager.cpp.
    bool LoggedIn() const override { return profile_ != nullptr; }
    IStatefulEvent<bool>& Connected() override { return connected_; }
    std::shared_ptr<ICloudProfile> Profile() const override { return profile_; }
    std::string LoggedInCustomId() const override { return loggedInCustomId_; }
    std::string TitleId() const override { return config_->TitleId(); }

    /// Sends nothing while the session is alive. One that the backend has ended is renewed the way its player last
    /// logged in, never as another player: within a minute of the last login, once that minute is over
    /// (`BackendSession::RenewWhenDue`), with `Timeout` five seconds after it is sent. Without such a way, the device's
    /// login.
    IPromise<CloudActionResult> Login() override;
    /// Gives `UnknownError`, and sends nothing, unless the start has got as far as the player's consent. While one
    /// runs, every caller gets that one, so that its events, the new profile and the referrer's report come once.
    IPromise<CloudActionResult> LoginWithDeviceId() override;

    /// Gives `Timeout` after five seconds; a success that comes later still logs the player in.
    IPromise<CloudActionResult> LoginWithCustomId(const std::string& id, bool createAccount);

    /// The payload is a `Platform::Backend::LoginPayload`; anything else counts as none, and rejects the promise.
    void ProcessExternalLogin(const std::any& payload, Promise<CloudActionResult> promise) override;

    using ICloudAuthentication::CheckLogin;
    void CheckLogin(std::function<void()> callback, std::function<void(const ErrorPtr&)> reject) override;
    void Logout() override;
    void NotifyAboutDisconnect() override { connected_.SetValue(false); }

    /// The identifier to log in with. The device's own stands in when there is none within five seconds.
    IPromise<std::string> GetAdvertisingId();
    std::string GetDeviceId() const;

    void Log(const std::string& message);

    // The account and the title: PlayfabAuthManagerAccount.cpp.
    std::string Host() const override { return host_; }
    IPromise<SetDisplayNameResult> SetDisplayName(const std::string& name) override;
    IPromise<> LinkNewCustomId(const std::string& newId);
    IPromise<Backend::PublicProfile> GetProfile(const std::string& playFabId);
    IPromise<std::string> GetTitleData(const std::string& key);

    /// Takes over what `GameMeta` says, and raises `OnAppRedirectionReceived` when this build is retired.
    void VerifyVersion();
    void OpenWebInterface() override;

    // The player's data and the cloud save: PlayfabAuthManagerSaves.cpp.
    using SaveFactory = std::function<std::shared_ptr<ICloudSave>()>;
    using ICloudAuthentication::DownloadSaveData;
    using ICloudAuthentication::GetSaveData;
    using ICloudAuthentication::UploadSaveData;

    IPromise<> UploadData(const std::string& key, const std::string& data) override;
    IPromise<std::string> GetData(const std::string& key) override;
    IPromise<std::shared_ptr<ICloudSave>> DownloadSaveData(const Type& type) override;
    IPromise<> UploadSaveData(ObjectView data) override;
    IPromise<std::shared_ptr<ICloudSave>> GetSaveData(const Type& type, SaveFactory defaultSaveData) override;

    struct LocalState {
        std::shared_ptr<ICloudSave> save;
        bool newSaveCreated = false;
    };

    /// The save on the device. When none is stored, the factory's is stored in its place. One that is stored but does
    /// not parse throws its `Json::ParseError`, and stays as it is for a later version or the player's support.
    LocalState GetLocalState(const Type& type, const SaveFactory& defaultSave);

private:
    void OnSetUp(IApp& app) override;
    IPromise<> GetInitPromise() override;
    IPromise<bool> AskForConsent();
    /// The answer of the login itself, without a time-out. A `renewal` logs the present session's player in again, and
    /// is dropped by a logout or another login sent before it is answered.
    IPromise<CloudActionResult> SendLogin(const std::string& id, bool createAccount, bool renewal);
    void ProcessProfile(const Backend::LoginPayload& payload, const Promise<CloudActionResult>& promise);
    /// The profile stays, so that the next login takes up where this session stopped.
    void Client_OnSessionEnded();

    void ApplyGameMeta(const std::string& json);
    void OpenRewardsPage();

    // What the backend is told unasked: PlayfabAuthManagerReports.cpp.
    void ListenToAds();
    void ReportInterstitialAd();
    void ReportRewardedAd(const std::string& placement);
    void ReportInstallReferrer(const InstallReferrer& answer);

    std::string host_;
    std::shared_ptr<const PlayfabConfig> config_ = std::make_shared<PlayfabConfig>();
    bool hasConsent_ = false;
    StatefulEvent<bool> connected_;
    std::shared_ptr<PlayfabProfile> profile_;
    std::string loggedInCustomId_;
    /// The device-id login in flight, until its callers hear.
    IPromise<CloudActionResult> login_;
    Ref<IAdsManager> ads_;
    Ref<ICloudScriptManager> cloudScript_;

    DESCRIBE(PlayfabAuthManager, (Module, ICloudAuthentication))
    ATTRIBUTES(DependsOn<INetworkManager, IPrivacyPolicyProvider>(), Configurable<PlayfabConfig>())
};

}  // namespace VantorFramework::Playfab
