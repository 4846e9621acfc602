/*
 * Stores each player's score in named statistics and serves pages of the resulting order. The
 * board readers get the whole order from Ranking, which also checks the request, and pass it to
 * Page with the position to start from. They differ in which scores they keep and where they
 * start. Ties rest on row ids, so the way UpdateStatistics replaces or keeps a row decides a
 * player's place among equals.
 */
#include <set>
#include <vector>

#include "base/numbers/Saturating.h"
#include "sandbox/backend/operations/Accounts.h"
#include "sandbox/backend/operations/Operations.h"

namespace Sandbox {
namespace {

constexpr int kMostRows = 100;

struct StatisticsRequest {
    struct Update {
        std::string StatisticName;
        int Value = 0;
        DESCRIBE(Update, (), StatisticName, Value)
    };

    std::vector<Update> Statistics;
    DESCRIBE(StatisticsRequest, (), Statistics)
};

struct BoardRequest {
    struct Shown {
        bool ShowDisplayName = true;
        bool ShowAvatarUrl = false;
        DESCRIBE(Shown, (), ShowDisplayName, ShowAvatarUrl)
    };

    std::string StatisticName;
    int StartPosition = 0;
    int MaxResultsCount = 10;
    int Version = 0;
    bool IncludeFacebookFriends = false;
    Shown ProfileConstraints;
    DESCRIBE(BoardRequest, (), StatisticName, StartPosition, MaxResultsCount, Version, IncludeFacebookFriends,
             ProfileConstraints)
};

struct BoardReply {
    struct Row {
        std::string PlayFabId;
        std::string DisplayName;
        int Position = 0;
        int StatValue = 0;
        Sandbox::Profile Profile;
        DESCRIBE(Row, (), PlayFabId, DisplayName, Position, StatValue, Profile)
    };

    std::vector<Row> Leaderboard;
    DESCRIBE(BoardReply, (), Leaderboard)
};

struct Score {
    std::string player;
    int value;
};

/// Highest first; of equal scores, the one that was reached first.
std::vector<Score> Ranking(const Call& call, const BoardRequest& request) {
    RequireName(request.StatisticName);
    Require(request.MaxResultsCount >= 1 && request.MaxResultsCount <= kMostRows, "MaxResultsCount is 1 to 100");
    // Page uses the start as an index into the scores, so a negative one must not get through.
    Require(request.StartPosition >= 0, "StartPosition is negative");
    Require(request.Version == 0, "Statistics are never reset, so their only version is 0");

    std::vector<Score> scores;
    for (const auto& row : call.database.Query(
             "SELECT player, value FROM statistics WHERE name = ? ORDER BY value DESC, id", {request.StatisticName})) {
        scores.push_back({row.Text(0), Base::SaturatingCast<int>(row.Int(1))});
    }
    return scores;
}

// Positions count from 0. With 12 scores, a start of 8 and 10 rows allowed, the page holds
// positions 8 to 11; a start beyond the end gives an empty page.
BoardReply Page(const Call& call, const BoardRequest& request, const std::vector<Score>& scores, int first) {
    BoardReply reply;
    // Subtracting first from position, instead of adding the row limit to first, cannot overflow
    // when the start is near the largest int.
    for (int position = first; position < std::ssize(scores) && position - first < request.MaxResultsCount;
         ++position) {
        const Score& score = scores[position];
        Profile profile = ProfileOf(call, score.player);
        // Taken before the constraints clear the profile: the row's own name is filled in either
        // way, and only the nested profile leaves it out.
        const std::string name = profile.DisplayName;
        if (!request.ProfileConstraints.ShowDisplayName) profile.DisplayName.clear();
        if (!request.ProfileConstraints.ShowAvatarUrl) profile.AvatarUrl.clear();
        reply.Leaderboard.push_back({score.player, name, position, score.value, profile});
    }
    return reply;
}

NoFields UpdateStatistics(const Call& call, const StatisticsRequest& request) {
    for (const auto& [name, value] : request.Statistics) {
        RequireName(name);
        // Posting the same score again keeps its row, and with it the player's place among equals.
        call.database.Execute("DELETE FROM statistics WHERE name = ? AND player = ? AND value != ?",
                              {name, call.player, value});
        // After a changed score the old row is gone, so this makes a new one, which ranks behind
        // those who already had that value. The latest value counts, even if it is lower than the
        // one before.
        call.database.Execute("INSERT OR IGNORE INTO statistics (name, player, value) VALUES (?, ?, ?)",
                              {name, call.player, value});
    }
    return {};
}

BoardReply GetLeaderboard(const Call& call, const BoardRequest& request) {
    return Page(call, request, Ranking(call, request), request.StartPosition);
}

BoardReply GetFriendLeaderboard(const Call& call, const BoardRequest& request) {
    // The player is in the circle from the start, and so appears even without friends or a social
    // account.
    std::set<std::string> circle{call.player};
    if (const SocialAccount* account = SocialAccountOf(call, call.player); account && request.IncludeFacebookFriends) {
        for (const std::string& socialId : account->friends) {
            // Friends whose social account is linked to no player are passed over.
            if (const auto player = Link::Social(socialId).Owner(call)) circle.insert(*player);
        }
    }
    std::vector<Score> scores = Ranking(call, request);
    // Filtering comes before paging, so positions count within the circle: overall places 4, 9 and
    // 12 become 0, 1 and 2.
    std::erase_if(scores, [&](const Score& score) { return !circle.contains(score.player); });
    return Page(call, request, scores, request.StartPosition);
}

BoardReply GetLeaderboardAroundPlayer(const Call& call, const BoardRequest& request) {
    const std::vector<Score> scores = Ranking(call, request);
    const auto own = std::ranges::find(scores, call.player, &Score::player);
    // A player without a score has no surroundings to show, and gets an empty board.
    if (own == scores.end()) return {};
    // Puts the player near the middle: at position 7 with 5 rows, 7 - 2 starts the page at 5 and
    // it runs to 9. At position 1 the start would be -1 and is raised to 0. The request's
    // StartPosition plays no part in this.
    return Page(call, request, scores,
                std::max(0, static_cast<int>(own - scores.begin()) - request.MaxResultsCount / 2));
}

}  // namespace

void AddLeaderboardOperations(Handlers& operations) {
    operations.Add("UpdatePlayerStatistics", UpdateStatistics);
    operations.Add("GetLeaderboard", GetLeaderboard);
    operations.Add("GetFriendLeaderboard", GetFriendLeaderboard);
    operations.Add("GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer);
}

}  // namespace Sandbox
