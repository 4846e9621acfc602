#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/links/AssetLinks.h"
#include "core/modules/ModuleConfig.h"
#include "core/numbers/BigNumber.h"

namespace VantorFramework::Playfab {

class PlayfabLeaderboardConfig final : public Asset {
public:
    /// Shown beside every score.
    Core::SpriteLink valueIcon;
    std::string titleKey;

    /// The name of the backend's statistic.
    std::string id;

    /// No more than 100 are ever asked for.
    int maxResultsCount = 100;

    /// Seconds of game time between automatic posts.
    int scorePostFrequency = 60;

    DESCRIBE(PlayfabLeaderboardConfig, (Asset), valueIcon, titleKey, id, maxResultsCount, scorePostFrequency)
};

/// The asset through which a game says what its scores are.
class ScoresHandler : public Asset {
public:
    virtual std::function<Core::BigNumber()> GetScoreForLeaderboard(const std::string& id) = 0;

    /// Asked every frame; only automatic posts heed it.
    virtual bool CanPostScore(const std::string& id) = 0;

    DESCRIBE(ScoresHandler, (Asset))
};

class PlayfabLeaderboardConfigLink final : public Core::LinkTo<PlayfabLeaderboardConfig> {
    DESCRIBE(PlayfabLeaderboardConfigLink, (Core::Link))
};

class ScoresHandlerLink final : public Core::LinkTo<ScoresHandler> {
    DESCRIBE(ScoresHandlerLink, (Core::Link))
};

class LeaderboardsConfig final : public Core::ModuleConfig {
public:
    std::vector<PlayfabLeaderboardConfigLink> leaderboards;

    /// Without one the leaderboards can be read, and nothing is posted.
    ScoresHandlerLink scoresHandler;

    DESCRIBE(LeaderboardsConfig, (Core::ModuleConfig), leaderboards, scoresHandler)
};

}  // namespace VantorFramework::Playfab
