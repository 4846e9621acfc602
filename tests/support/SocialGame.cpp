/*
 * Supplies the social half of a game to the tests: a scripted sign-in, the module links that put
 * it beside the backend's social login and leaderboards, the assets these load, and rival players.
 * ModuleLinks goes into the manifest before the boot. AddAssets registers with the current run and
 * is called again after a restart, while AddRival writes to the sandbox backend, which outlives
 * the run.
 */
#include "support/SocialGame.h"

#include "base/json/Json.h"
#include "base/types/TypeRegistry.h"
#include "core/services/device/ITimer.h"
#include "services/backend/leaderboards/PlayfabLeaderboardManager.h"
#include "services/backend/social/PlayfabFacebookManager.h"

namespace Testing::SocialGame {

using namespace Playfab;

IPromise<FacebookAuthResult> SignIn::Login() {
    const auto promise = Promise<FacebookAuthResult>::Create();
    // Settles a frame later, so the caller first holds a pending promise and has time to show that
    // it is loading. The token is read in that frame and not at the call.
    App().Timer()->WaitForNextFrame().Done(Bind([this, promise] {
        // Backing out keeps the profile of an earlier login and raises no event.
        if (token.empty()) return promise.Resolve({.Error = "Cancelled"});
        profile_ = std::make_shared<FacebookProfile>(
            FacebookProfile{.AccessToken = token, .Id = "ada", .Name = Promise<std::string>::Resolved("Ada Quill")});
        // The profile is stored before the event, so a handler that asks for Profile() gets the
        // new one. The promise is resolved after the handlers have run.
        OnLogin.Raise(profile_);
        promise.Resolve({.Success = true, .Profile = profile_});
    }));
    return promise;
}

std::vector<ModuleLink> ModuleLinks() {
    TypeRegistry::Add<SignIn>("Tests");
    const auto config = [](const char* path) { return Link::Create<ModuleConfigLink>(path); };
    return {
        {TypeOf<SignIn>(), TypeOf<IFacebookProfile>()},
        {TypeOf<PlayfabFacebookManager>(), TypeOf<IFacebookCloudAuthentication>(), {}, config("Configs/PlayfabConfig")},
        {TypeOf<PlayfabLeaderboardManager>(), TypeOf<ICloudLeaderboards>(), {}, config("Leaderboards")}};
}

void AddAssets() {
    // The JSON is laid over a default asset, so a field it leaves out keeps its default, as
    // maxResultsCount does for "coins". The factory holds the asset and returns that same object
    // at each call.
    const auto add = []<class T>(const std::string& path, std::shared_ptr<T> asset, std::string_view json) {
        Json::Overwrite(json, *asset);
        Resources::AddAsset(path, [asset] { return asset; });
    };
    add("Distance", std::make_shared<PlayfabLeaderboardConfig>(),
        R"({"id":"distance","titleKey":"Distance","valueIcon":{"Path":"Icons/star"},"maxResultsCount":250})");
    add("Coins", std::make_shared<PlayfabLeaderboardConfig>(),
        R"({"id":"coins","titleKey":"Coins","valueIcon":{"Path":"Icons/coin"}})");
    // Refers to the boards and the scores handler by the paths under which this function registers
    // them.
    add("Leaderboards", std::make_shared<LeaderboardsConfig>(),
        R"({"leaderboards":[{"Path":"Distance"},{"Path":"Coins"}],"scoresHandler":{"Path":"Scores"}})");
    Resources::AddAsset("Scores", [] { return std::make_shared<Scores>(); });
}

void AddRival(SandboxWeb& web, const std::string& name, int distance, int coins, const std::string& token) {
    // The rival talks to the sandbox's services directly, so the session of the app under test
    // stays as it is.
    const WirePlayer rival(web.Services(), "rival " + name);
    rival.Call("UpdateUserTitleDisplayName", Json::Write(Backend::DisplayNameRecord{name}));
    rival.Call("UpdatePlayerStatistics",
               Json::Write(Backend::UpdateStatisticsRequest{{{"distance", distance}, {"coins", coins}}}));
    if (!token.empty()) rival.Call("LinkFacebookAccount", Json::Write(Backend::LinkFacebookRequest{token}));
}

}  // namespace Testing::SocialGame
