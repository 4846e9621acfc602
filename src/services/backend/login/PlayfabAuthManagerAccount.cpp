/*
 * Reads and changes the player's account, and applies the title's settings to this build. Most
 * calls wrap a callback request in a promise; a new name or linked id is also copied into this
 * manager once the backend has accepted it. The title's metadata passes from VerifyVersion through
 * GetTitleData to ApplyGameMeta, which can replace the `host_` that the web interface opens.
 */
#include <fmt/format.h>

#include "base/json/Json.h"
#include "core/app/App.h"
#include "core/app/BootConfig.h"
#include "core/security/SecurityUtil.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Log.h"
#include "platform/device/IDevice.h"
#include "services/backend/BackendSession.h"
#include "services/backend/login/GameMeta.h"
#include "services/backend/login/PlayfabAuthManager.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::Playfab {
namespace {

std::string_view HostName(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
    return url.substr(0, url.find('/'));
}

}  // namespace

IPromise<SetDisplayNameResult> PlayfabAuthManager::SetDisplayName(const std::string& name) {
    // Callers have two failures to handle: this rejection when there is no connection, and a
    // resolved UnknownError when the backend refuses the name.
    if (!connected_.Value()) return Promise<SetDisplayNameResult>::Rejected(Error("Not connected"));

    const auto promise = Promise<SetDisplayNameResult>::Create();
    const auto onResult = [this, promise](const Backend::DisplayNameRecord& result) {
        Log("DisplayName changed: " + Json::Write(result));
        // A logout may have dropped the profile while the request was under way. The name comes
        // from the reply, so the profile shows what the backend stored.
        if (profile_) {
            profile_->SetName(result.DisplayName);
            OnProfileChanged.Raise(profile_);
        }
        promise.Resolve(SetDisplayNameResult::Success);
    };
    const auto onError = [this, promise](const Backend::BackendError& error) {
        Log("Error trying to set DisplayName: " + error.CodeName());
        promise.Resolve(SetDisplayNameResult::UnknownError);
    };
    Session().Send(&Backend::BackendClient::UpdateUserTitleDisplayName, Backend::DisplayNameRecord{name},
                   Bind(onResult), Bind(onError));
    return promise;
}

IPromise<> PlayfabAuthManager::LinkNewCustomId(const std::string& newId) {
    const auto promise = Promise<>::Create();
    const auto onResult = [this, newId, promise](const Backend::EmptyRecord&) {
        // Changes only on success, so a refused link leaves the old id for OpenRewardsPage to use.
        loggedInCustomId_ = newId;
        promise.Resolve();
    };
    Session().Send(&Backend::BackendClient::LinkCustomID, Backend::LinkCustomIdRequest{newId}, Bind(onResult),
                   RejectWithMessage(promise));
    return promise;
}

IPromise<Backend::PublicProfile> PlayfabAuthManager::GetProfile(const std::string& playFabId) {
    const auto promise = Promise<Backend::PublicProfile>::Create();
    Session().Send(
        &Backend::BackendClient::GetPlayerProfile, Backend::PlayerProfileRequest{playFabId},
        [promise](const Backend::PlayerProfileResult& result) { promise.Resolve(result.PlayerProfile); },
        RejectWithMessage(promise));
    return promise;
}

IPromise<std::string> PlayfabAuthManager::GetTitleData(const std::string& key) {
    const auto promise = Promise<std::string>::Create();
    Session().Send(
        &Backend::BackendClient::GetTitleData, Backend::KeysRequest{{key}},
        [key, promise](const Backend::TitleDataResult& result) {
            // A key the title does not define is missing from the reply, and is rejected here
            // before `at` looks it up.
            if (!result.Data.contains(key)) return promise.Reject(Error("Empty response"));
            promise.Resolve(result.Data.at(key));
        },
        [promise](const Backend::BackendError& error) { promise.Reject(Error(error.CodeName())); });
    return promise;
}

// Waiting for the modules gives those that subscribe during their start the chance to hear
// OnAppRedirectionReceived. When the fetch fails, ApplyGameMeta does not run and `host_` stays as
// it is.
void PlayfabAuthManager::VerifyVersion() {
    const auto check = [this] { GetTitleData("game_meta").Done(Bind(&PlayfabAuthManager::ApplyGameMeta)); };
    Core::App<>::WaitForState(AppState::ModulesInitialized, Bind(check));
}

void PlayfabAuthManager::ApplyGameMeta(const std::string& json) {
    // Starts from the defaults, under which the host is kept and no build numbered 0 or higher is
    // retired.
    GameMeta meta;
    try {
        Json::Overwrite(json, meta);
    } catch (const Json::ParseError& error) {
        // Text that does not parse is dropped whole: neither the host nor the redirection is acted
        // on.
        return Engine::Log::Warning("PLAYFAB: Cannot read game_meta: " + error.Message());
    }
    if (!meta.host.empty()) host_ = meta.host;
    // The minimum itself may still run: with `minVersion` 120, build 119 is redirected and 120 is
    // not.
    if (BootConfig::Main()->buildNumber < meta.minVersion) OnAppRedirectionReceived.Raise(meta.bundleId);
}

void PlayfabAuthManager::OpenWebInterface() {
    // Names only the host, without scheme or path, so the player can see at a glance where the
    // link leads.
    const std::string question = fmt::format(
        "You are about to leave the game to <b>{}</b>. If you agree, press 'Okay' to proceed.", HostName(host_));
    const auto popUp = App().WindowsManager()->Show<Utils::UI::PopUpWindow, std::string>(question);
    // Nothing is opened until the player agrees, or when no pop-up could be shown.
    if (popUp) popUp->OnOkay(Bind(&PlayfabAuthManager::OpenRewardsPage));
}

void PlayfabAuthManager::OpenRewardsPage() {
    const char* platform = Platform::Device().IsIOS() ? "ios" : "android";
    // Without a custom id there is no user to name, so the general page is opened with the
    // platform alone.
    if (loggedInCustomId_.empty()) {
        Platform::Device().OpenUrl(fmt::format("{}/?platform={}", host_, platform));
    } else {
        // The custom id is enough to log the player in, so the address carries what Encrypt
        // returns for it and not the id itself.
        Platform::Device().OpenUrl(fmt::format("{}/user?id={}&titleId={}&platform={}", host_,
                                               SecurityUtil::Encrypt(loggedInCustomId_), TitleId(), platform));
    }
    // Raised on both paths once the device has been asked to open the page; it does not tell
    // whether the page loaded.
    OnUserOpenedWebInterface.Raise();
}

}  // namespace VantorFramework::Playfab
