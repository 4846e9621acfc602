#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/events/Event.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/services/backend/LeaderboardPlayerEntry.h"

namespace VantorFramework::Core {

class ILeaderboard {
public:
    using Entry = std::shared_ptr<LeaderboardPlayerEntry>;

    virtual ~ILeaderboard() = default;

    /// Whether the rows of `GetPlayers` are current.
    virtual bool EntriesInSync() const = 0;

    Event<> OnPlayerEntryUpdated;

    virtual std::string GetId() const = 0;

    /// A localization key.
    virtual std::string GetTitle() const = 0;

    virtual IPromise<std::vector<Entry>> FetchEntries(bool isFriendsOnly) = 0;

    /// The rows of the last fetch.
    virtual std::vector<Entry> GetPlayers() const = 0;

    /// The player's own row; null until it has been fetched.
    virtual Entry GetPlayerEntry() = 0;
    virtual IPromise<Entry> FetchPlayerEntry() = 0;

    /// Posts the player's score when that is due.
    virtual void TryPostScore() = 0;
    virtual IPromise<> PostScore() = 0;
};

class ICloudLeaderboards : public virtual IModule {
public:
    virtual std::vector<std::shared_ptr<ILeaderboard>> GetLeaderboards() = 0;

    /// Whether they are due or not.
    virtual IPromise<> ForcePostAllScores() = 0;

    DESCRIBE(ICloudLeaderboards, (IModule))
};

}  // namespace VantorFramework::Core
