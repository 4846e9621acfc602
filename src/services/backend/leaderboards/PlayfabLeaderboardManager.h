#pragma once

#include <memory>
#include <vector>

#include "core/modules/BehaviourModule.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudLeaderboards.h"
#include "services/backend/BackendCalls.h"
#include "services/backend/leaderboards/LeaderboardsConfig.h"

namespace VantorFramework::Playfab {

/// Holds the configured leaderboards while a player is logged in, and posts their scores as they fall due.
class PlayfabLeaderboardManager final : public BehaviourModule, public ICloudLeaderboards {
public:
    /// Empty while logged out. A logout or a change of profile drops the leaderboards; the next call makes new ones.
    std::vector<std::shared_ptr<ILeaderboard>> GetLeaderboards() override;

    /// Rejects when any post fails.
    IPromise<> ForcePostAllScores() override;

private:
    void OnInit() override;
    void OnFrame() override;

    Ref<ICloudAuthentication> auth_;
    std::shared_ptr<LeaderboardsConfig> config_;
    std::vector<std::shared_ptr<ILeaderboard>> leaderboards_;

    DESCRIBE(PlayfabLeaderboardManager, (BehaviourModule, ICloudLeaderboards))
    ATTRIBUTES(DependsOn<ICloudAuthentication>(), Configurable<LeaderboardsConfig>())
};

}  // namespace VantorFramework::Playfab
