#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/pooling/SimplePool.h"
#include "core/services/backend/ICloudLeaderboards.h"
#include "core/services/backend/ICloudProfile.h"
#include "core/services/device/INetworkManager.h"
#include "services/backend/BackendCalls.h"
#include "services/backend/leaderboards/LeaderboardsConfig.h"

namespace VantorFramework::Playfab {

/// One statistic of the backend. Scores travel with three significant digits. Must be held by a `shared_ptr`: a request
/// keeps its leaderboard alive, so its promise settles even when the module has dropped the leaderboard by then. Its
/// rows and its own row are those of one player; once another is shown, or none, it holds none of them.
class PlayfabLeaderboard final : public ILeaderboard, public std::enable_shared_from_this<PlayfabLeaderboard> {
public:
    using ProfileHandler = std::function<std::shared_ptr<ICloudProfile>()>;

    /// With an empty `scoreHandler` nothing can be posted.
    PlayfabLeaderboard(std::shared_ptr<PlayfabLeaderboardConfig> config, Ref<INetworkManager> network,
                       std::function<BigNumber()> scoreHandler, ProfileHandler profileHandler);

    bool EntriesInSync() const override { return entriesInSync_ && IsShownPlayers(); }
    std::string GetId() const override { return config_->id; }
    std::string GetTitle() const override { return config_->titleKey; }
    IPromise<std::vector<Entry>> FetchEntries(bool isFriendsOnly) override;
    std::vector<Entry> GetPlayers() const override {
        return IsShownPlayers() ? leaderboardBuffer_ : std::vector<Entry>();
    }
    Entry GetPlayerEntry() override;
    IPromise<Entry> FetchPlayerEntry() override;

    /// Due is a changed score, once the configured time has passed. A post that failed is not repeated.
    void TryPostScore() override;

    /// Settles with the fetch of the player's row that follows the post.
    IPromise<> PostScore() override;

private:
    IPromise<> Post(const BigNumber& score);
    std::string ShownPlayer() const;
    bool IsShownPlayers() const { return ShownPlayer() == player_; }
    /// Drops what belongs to another player than the one shown.
    void FollowPlayer();
    Entry TakeEntry(const Backend::LeaderboardRow& row);

    Ref<INetworkManager> network_;
    std::shared_ptr<PlayfabLeaderboardConfig> config_;
    ProfileHandler profileHandler_;
    Entry playerEntry_;
    Backend::UpdateStatisticsRequest updateRequest_;
    std::function<BigNumber()> scoreHandler_;
    std::vector<Entry> leaderboardBuffer_;
    Pooling::SimplePool<LeaderboardPlayerEntry> leaderboardBufferEntryPool_;
    BigNumber lastPostedScore_;
    double lastPostedScoreTime_ = 0;
    bool entriesInSync_ = false;
    unsigned fetchesSent_ = 0;
    unsigned bufferedFetch_ = 0;
    std::shared_ptr<ICloudProfile> cloudProfile_;
    /// Whose rows and own row these are.
    std::string player_;
};

}  // namespace VantorFramework::Playfab
