/*
 * Turns one backend statistic into rows of pooled entries and posts the player's score to it.
 * FetchEntries fills the buffered ranking and FetchPlayerEntry the player's own row, both through
 * TakeEntry. TryPostScore and PostScore meet in Post, which fetches the own row again once the
 * score has arrived. FollowPlayer runs before rows are stored and gives back those of a player who
 * is no longer shown.
 */
#include "services/backend/leaderboards/PlayfabLeaderboard.h"

#include <algorithm>
#include <utility>

#include "base/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "services/backend/BackendSession.h"

namespace VantorFramework::Playfab {
namespace {

constexpr int kMostRows = 100;

}  // namespace

// Members are initialised in the order the header declares them, so `config_` is already set when
// `updateRequest_` reads the id through it; the parameter has been moved from by then. The config
// must not be null.
PlayfabLeaderboard::PlayfabLeaderboard(std::shared_ptr<PlayfabLeaderboardConfig> config, Ref<INetworkManager> network,
                                       std::function<BigNumber()> scoreHandler, ProfileHandler profileHandler)
    : network_(network),
      config_(std::move(config)),
      profileHandler_(std::move(profileHandler)),
      updateRequest_{{{.StatisticName = config_->id}}},
      scoreHandler_(std::move(scoreHandler)),
      leaderboardBufferEntryPool_([] { return std::make_shared<LeaderboardPlayerEntry>(); }) {}

IPromise<std::vector<ILeaderboard::Entry>> PlayfabLeaderboard::FetchEntries(bool isFriendsOnly) {
    const auto promise = Promise<std::vector<Entry>>::Create();
    const auto onResult = [this, self = shared_from_this(), promise,
                           fetch = ++fetchesSent_](const Backend::LeaderboardResult& result) {
        // A reply that a later one has overtaken may be of the other ranking.
        FollowPlayer();
        // Say fetches 1 and 2 are sent and 2 is answered first: `bufferedFetch_` becomes 2. When 1
        // arrives, 1 < 2 holds, so its caller gets what the buffer holds and its own rows are
        // dropped.
        if (fetch < bufferedFetch_) return promise.Resolve(leaderboardBuffer_);
        bufferedFetch_ = fetch;
        for (const Entry& entry : std::exchange(leaderboardBuffer_, {})) entry->ReturnToPool();
        for (const auto& row : result.Leaderboard) leaderboardBuffer_.push_back(TakeEntry(row));
        promise.Resolve(leaderboardBuffer_);
        entriesInSync_ = true;
    };
    const auto onError = [promise](const Backend::BackendError& error) {
        Log::Error("PLAYFAB: Cannot get leaderboard: " + error.ToString());
        promise.Reject(Error(error.message));
    };

    // The configured count is capped: 250 asks for 100 rows, 20 asks for 20.
    const Backend::LeaderboardRequest request{
        {.StatisticName = config_->id, .MaxResultsCount = std::min(config_->maxResultsCount, kMostRows)}};
    if (isFriendsOnly) {
        Session().Send(&Backend::BackendClient::GetFriendLeaderboard, Backend::FriendLeaderboardRequest{request},
                       onResult, onError);
    } else {
        Session().Send(&Backend::BackendClient::GetLeaderboard, request, onResult, onError);
    }
    return promise;
}

// Sends nothing. The result is null until FetchPlayerEntry has succeeded for the player shown now.
ILeaderboard::Entry PlayfabLeaderboard::GetPlayerEntry() {
    FollowPlayer();
    cloudProfile_ = profileHandler_();
    return playerEntry_;
}

std::string PlayfabLeaderboard::ShownPlayer() const {
    const auto profile = profileHandler_();
    return profile ? profile->Id() : "";
}

// The only place that changes `player_`. Until it runs after a switch, GetPlayers and
// EntriesInSync notice the mismatch themselves and report no rows and no sync.
void PlayfabLeaderboard::FollowPlayer() {
    if (IsShownPlayers()) return;
    player_ = ShownPlayer();
    if (playerEntry_) playerEntry_->ReturnToPool();
    playerEntry_ = nullptr;
    for (const Entry& entry : std::exchange(leaderboardBuffer_, {})) entry->ReturnToPool();
    entriesInSync_ = false;
}

IPromise<ILeaderboard::Entry> PlayfabLeaderboard::FetchPlayerEntry() {
    const auto promise = Promise<Entry>::Create();
    const auto onResult = [this, self = shared_from_this(), promise](const Backend::LeaderboardResult& result) {
        // Rejecting before anything is touched leaves the row held so far in place.
        if (result.Leaderboard.empty()) return promise.Reject(EntryPointNotFoundError("Entry point was not found."));
        FollowPlayer();
        if (playerEntry_) playerEntry_->ReturnToPool();
        playerEntry_ = TakeEntry(result.Leaderboard.front());
        cloudProfile_ = profileHandler_();
        promise.Resolve(playerEntry_);
        // The buffered ranking may predate this row, so it counts as out of date until the next
        // full fetch.
        entriesInSync_ = false;
        OnPlayerEntryUpdated.Raise();
    };
    const auto onError = [promise](const Backend::BackendError& error) {
        Log::Error("PLAYFAB: Cannot get player leaderboard entry: " + error.ToString());
        promise.Reject(EntryPointNotFoundError(error.message));
    };
    // The window is centred on the player, so a single row is the player's own.
    Session().Send(&Backend::BackendClient::GetLeaderboardAroundPlayer,
                   Backend::LeaderboardQuery{.StatisticName = config_->id, .MaxResultsCount = 1}, onResult, onError);
    return promise;
}

ILeaderboard::Entry PlayfabLeaderboard::TakeEntry(const Backend::LeaderboardRow& row) {
    const Entry entry = leaderboardBufferEntryPool_.Take();
    if (network_ && !row.Profile.AvatarUrl.empty()) entry->Avatar = network_->DownloadImage(row.Profile.AvatarUrl);
    entry->ValueIcon = config_->valueIcon.Value();
    entry->Score = BigNumber::FromCompressedInt(row.StatValue);
    entry->DisplayName = row.DisplayName;
    // The backend counts positions from 0, so its 0 is shown as 1. Widening first keeps the
    // addition out of a narrower type.
    entry->Position = std::int64_t{row.Position} + 1;
    return entry;
}

void PlayfabLeaderboard::TryPostScore() {
    // With a frequency of 30 and a post at time 100, a call at 120 returns and one at 130 goes on.
    if (!scoreHandler_ || Time::Now() - lastPostedScoreTime_ < config_->scorePostFrequency) return;
    const BigNumber score = scoreHandler_();
    // Returning before the time is stamped lets a later change go out on the next call, without a
    // new wait.
    if (score == lastPostedScore_) return;
    lastPostedScoreTime_ = Time::Now();
    Post(score);
}

// Skips both checks of TryPostScore and leaves its time stamp alone, but Post still records the
// score, so TryPostScore will not send the same one again.
IPromise<> PlayfabLeaderboard::PostScore() {
    if (!scoreHandler_) return Promise<>::Rejected(InvalidOperationError("No score to post for " + config_->id));
    return Post(scoreHandler_());
}

IPromise<> PlayfabLeaderboard::Post(const BigNumber& score) {
    // The request is built once with a single statistic, and only its value changes from post to
    // post.
    updateRequest_.Statistics.front().Value = score.ConvertToCompressedInt();
    lastPostedScore_ = score;

    const auto promise = Promise<>::Create();
    const auto onResult = [self = shared_from_this(), promise](const Backend::EmptyRecord& result) {
        Log::Info("PLAYFAB: Score posted: " + Json::Write(result));
        // A failed fetch rejects the promise even though the score itself has been posted.
        self->FetchPlayerEntry().Done([promise] { promise.Resolve(); }).Catch([promise](const ErrorPtr& error) {
            promise.Reject(error);
        });
    };
    const auto onError = [promise](const Backend::BackendError& error) {
        Log::Error("PLAYFAB: Score post failed: " + error.message);
        promise.Reject(Error(error.CodeName()));
    };
    Session().Send(&Backend::BackendClient::UpdatePlayerStatistics, updateRequest_, onResult, onError);
    return promise;
}

}  // namespace VantorFramework::Playfab
