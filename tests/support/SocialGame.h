#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/modules/Module.h"
#include "core/services/backend/ICloudSave.h"
#include "core/services/backend/IFacebookProfile.h"
#include "services/backend/leaderboards/LeaderboardsConfig.h"
#include "support/SandboxWeb.h"

/// What a game with accounts and leaderboards brings of its own. The runner has none of it.
namespace Testing::SocialGame {

using namespace VantorFramework;
using namespace VantorFramework::Core;

/// Signs in as one of the sandbox's social users, a frame after it is asked.
class SignIn final : public Module, public IFacebookProfile {
public:
    /// With no token the player backs out.
    std::string token = "token-ada";

    std::shared_ptr<FacebookProfile> Profile() const override { return profile_; }
    IPromise<FacebookAuthResult> Login() override;
    void Logout() override { profile_ = nullptr; }

private:
    std::shared_ptr<FacebookProfile> profile_;

    DESCRIBE(SignIn, (Module, IFacebookProfile))
};

class Save final : public ICloudSave {
public:
    int level = 1;
    std::int64_t savedAt = 0;

    std::vector<std::pair<std::string, std::string>> GetValuesDescription() const override {
        return {{"Level", std::to_string(level)}, {"Coins", std::to_string(level * 150)}};
    }
    std::int64_t SaveTimestamp() const override { return savedAt; }

    DESCRIBE(Save, (ICloudSave), level, savedAt)
};

/// The run's one is the resource "Scores".
class Scores final : public Playfab::ScoresHandler {
public:
    std::map<std::string, BigNumber> current;
    bool canPost = true;

    std::function<BigNumber()> GetScoreForLeaderboard(const std::string& id) override {
        return [this, id] { return current[id]; };
    }
    bool CanPostScore(const std::string&) override { return canPost; }
};

/// The links of `SignIn`, the social login and the leaderboards, for a manifest that lists the backend's login.
std::vector<ModuleLink> ModuleLinks();

/// Configures the leaderboards "distance" and "coins" for this run.
void AddAssets();

/// Gives the backend a player with a name and a statistic in both leaderboards, and with `token` a social account.
void AddRival(SandboxWeb& web, const std::string& name, int distance, int coins, const std::string& token = {});

}  // namespace Testing::SocialGame
