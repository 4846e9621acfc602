#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "playtest/play/Sight.h"
#include "sandbox/backend/Ledger.h"

namespace Playtest {

/// Watches a playtest frame by frame. It keeps its own account of the money, from the winnings that the screens showed
/// and the prices of the upgrades bought, which it works out itself, prints a line for each level, and throws `Error`
/// when the saved state disagrees or the player gets nowhere.
class Referee {
public:
    /// Call it once after every frame.
    void Check(const Sight& sight);
    /// Call it when the app has been started again, which begins a new record of its analytics.
    void Relaunched() { eventsRead_ = 0; }

    /// The balance on the start screen must be the ledger's, and no reward may stand in the ledger twice. Without
    /// `mustBeShown` a balance that is hidden, as it is while the app does not know itself live, passes.
    void CheckKovits(const std::vector<Sandbox::LedgerEntry>& ledger, bool mustBeShown);
    int Kovits() const { return kovits_; }

    /// Levels won, whose win screen was also left.
    int LevelsDone() const { return levelsDone_; }

    /// Of everything that it has seen.
    std::uint64_t Hash() const { return hash_; }

private:
    /// What happened on the way through one level.
    struct Tally {
        int purchases = 0;
        int spent = 0;
        int losses = 0;
        int secondChances = 0;
        int blocks = 0;
        float multiplier = 0;
        int won = 0;
        bool doubled = false;
    };

    /// How an upgrade is priced: `first`, and `step` more for every `levels` levels held; a purchase buys `levels`.
    struct Price {
        int first;
        int step;
        int levels;
    };

    /// What was last seen of the level that is loaded.
    struct Seen {
        bool lost = false;
        bool won = false;
    };

    /// The money x2 reward may land in the frame in which the level's scene goes, so it is read from what the game
    /// reported, not from the win screen.
    void CountDoubling();
    void CountPurchases();
    void CountOutcome(const Testing::LevelView& view);
    void ReportLevel();
    void CheckProgress(const Sight& sight);
    void Mix(std::uint64_t value);

    int loads_ = 0;
    int level_ = 1;
    int levelsDone_ = 0;
    int money_ = 0;
    int kovits_ = 0;
    std::size_t eventsRead_ = 0;
    std::array<int, 3> upgrades_{};
    Tally tally_;
    Seen seen_;

    double levelBegan_ = 0;
    double lastHeadway_ = 0;
    int lastMetre_ = 0;
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace Playtest
