/*
 * Records for writing player statistics and for reading ranked rows. The three leaderboard reads
 * share one chain of structs, each adding a field to the one before, and all of them are answered
 * with a `LeaderboardResult`.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/backend/AccountRecords.h"

namespace Platform::Backend {

struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
    DESCRIBE(StatisticUpdate, (), StatisticName, Value)
};

struct UpdateStatisticsRequest {
    std::vector<StatisticUpdate> Statistics;
    DESCRIBE(UpdateStatisticsRequest, (), Statistics)
};

/// What each row's `Profile` is to hold.
struct ProfileView {
    bool ShowDisplayName = true;
    bool ShowAvatarUrl = true;
    DESCRIBE(ProfileView, (), ShowDisplayName, ShowAvatarUrl)
};

/// All that the rows around the player need, and the start of the other two requests.
struct LeaderboardQuery {
    std::string StatisticName;
    int MaxResultsCount = 10;
    int Version = 0;
    ProfileView ProfileConstraints;
    DESCRIBE(LeaderboardQuery, (), StatisticName, MaxResultsCount, Version, ProfileConstraints)
};

// The middle argument of `DESCRIBE` names the base whose fields belong to this record as well;
// without it the query's own fields would drop out of the description. Positions count from 0, so
// with `MaxResultsCount` 10 the second page starts at 10.
struct LeaderboardRequest : LeaderboardQuery {
    int StartPosition = 0;
    DESCRIBE(LeaderboardRequest, (LeaderboardQuery), StartPosition)
};

struct FriendLeaderboardRequest : LeaderboardRequest {
    bool IncludeFacebookFriends = true;
    DESCRIBE(FriendLeaderboardRequest, (LeaderboardRequest), IncludeFacebookFriends)
};

struct LeaderboardRow {
    std::string PlayFabId;
    std::string DisplayName;
    /// From 0.
    int Position = 0;
    int StatValue = 0;
    PublicProfile Profile;
    DESCRIBE(LeaderboardRow, (), PlayFabId, DisplayName, Position, StatValue, Profile)
};

struct LeaderboardResult {
    std::vector<LeaderboardRow> Leaderboard;
    DESCRIBE(LeaderboardResult, (), Leaderboard)
};

}  // namespace Platform::Backend
