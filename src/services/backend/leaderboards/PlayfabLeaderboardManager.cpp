/*
 * Keeps one leaderboard per configured entry while a player is logged in, and each frame lets
 * those the scores handler allows post their score. Only GetLeaderboards fills the list, and only
 * when it is empty, so callers share the same objects until a logout or profile change clears it.
 */
#include "services/backend/leaderboards/PlayfabLeaderboardManager.h"

#include "core/app/IApp.h"
#include "services/backend/leaderboards/PlayfabLeaderboard.h"

namespace VantorFramework::Playfab {

void PlayfabLeaderboardManager::OnInit() {
    auth_ = App().GetModule<ICloudAuthentication>();
    auth_->OnLogin.Add(this, [this] { GetLeaderboards(); });
    auth_->OnLogout.Add(this, [this] { leaderboards_.clear(); });
    auth_->OnProfileChanged.Add(this, [this](const auto&) { leaderboards_.clear(); });
    config_ = GetModuleConfig<LeaderboardsConfig>();
    // Covers a player who was logged in before this module subscribed to OnLogin.
    GetLeaderboards();
}

std::vector<std::shared_ptr<ILeaderboard>> PlayfabLeaderboardManager::GetLeaderboards() {
    if (!config_ || !auth_->LoggedIn() || !leaderboards_.empty()) return leaderboards_;

    const std::shared_ptr<ScoresHandler> scores = config_->scoresHandler.Value();
    for (const auto& link : config_->leaderboards) {
        const std::shared_ptr<PlayfabLeaderboardConfig> config = link.Value();
        if (!config) continue;
        // Without a scores handler the leaderboard can be read but not posted to. The profile is
        // passed as a function, so each check sees the player of that moment.
        leaderboards_.push_back(std::make_shared<PlayfabLeaderboard>(
            config, App().Net(), scores ? scores->GetScoreForLeaderboard(config->id) : nullptr,
            [auth = auth_] { return auth ? auth->Profile() : nullptr; }));
    }
    return leaderboards_;
}

void PlayfabLeaderboardManager::OnFrame() {
    if (!Initialized() || leaderboards_.empty() || !auth_->Connected().Value()) return;
    const std::shared_ptr<ScoresHandler> scores = config_->scoresHandler.Value();
    if (!scores) return;
    for (const auto& leaderboard : leaderboards_) {
        if (scores->CanPostScore(leaderboard->GetId())) leaderboard->TryPostScore();
    }
}

// The second round of fetches starts only after all posts have succeeded.
IPromise<> PlayfabLeaderboardManager::ForcePostAllScores() {
    std::vector<IPromise<>> posts;
    for (const auto& leaderboard : GetLeaderboards()) posts.push_back(leaderboard->PostScore());
    return Promise<>::All(posts).Then(Bind([this] {
        for (const auto& leaderboard : GetLeaderboards()) leaderboard->FetchPlayerEntry();
    }));
}

}  // namespace VantorFramework::Playfab
