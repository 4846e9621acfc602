#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/SandboxWeb.h"
#include "support/TestRun.h"

namespace Playtest {

/// Keeps the books of a long session, by minute of game time: the requests that reach the backend and the sandbox's
/// other web services, the ads loaded from the ad network, and the promises left pending. It throws `Error` when the
/// end of the session asks for more of any of them than its start did, which is how a loop of retries that keeps
/// growing, or callers that are never answered, show. Minutes are compared only with minutes of the same weather: a
/// spell without ads to fill asks for a steady retry of each kind, which is no growth, so its ad loads may reach the
/// pace of those retries however few its first minutes asked for.
class Auditor {
public:
    Auditor(Testing::TestRun& run, Testing::SandboxWeb& web);

    /// Call it once after every frame, with the long spells of faults that are on (none when there are no faults).
    void Watch(unsigned spells);
    /// Call it when the app has been started again: the ad network keeps its record for one run only, and the minute
    /// of a boot is left out of the comparison.
    void Relaunched() {
        loadsRead_ = 0;
        relaunched_ = true;
    }

    /// Compares the session's last stretch with its first; call it before the faults are put right.
    void CheckGrowth() const;
    /// The pending promises once the app has settled in peace may be no more than it had once it first settled.
    static void CheckPending(std::int64_t settled);
    void Report() const;

    /// Promises pending now, in the whole process.
    static std::int64_t Pending();

private:
    /// What one minute of game time asked for.
    struct Minute {
        std::uint64_t backend = 0;
        std::uint64_t web = 0;
        std::uint64_t adLoads = 0;
        /// The fewest at the end of any of its frames: a boot or a burst of requests holds many for a moment, while
        /// callers that are never answered raise the least.
        std::int64_t pending = -1;
        /// Every long spell that was on in some frame of it.
        unsigned spells = 0;
        /// Whether the app was started again in it. A boot logs in and reads everything afresh, and the saboteur's
        /// relaunches come at random, so a stretch of a few minutes that holds one or two says nothing of growth.
        bool boot = false;
    };

    /// Per minute, over a stretch of the session.
    struct Rates {
        double backend = 0;
        double web = 0;
        double adLoads = 0;
        /// In the median minute.
        std::int64_t pending = 0;
    };
    /// The first and the last stretch of the minutes of one weather, after the boot's and before the one under way.
    struct Stretches {
        std::vector<std::size_t> early;
        std::vector<std::size_t> late;
    };
    Stretches Of(unsigned spells) const;
    Rates Over(const std::vector<std::size_t>& minutes) const;

    Testing::TestRun& run_;
    Testing::SandboxWeb& web_;
    std::vector<Minute> minutes_;
    std::uint64_t callsRead_ = 0;
    std::size_t loadsRead_ = 0;
    bool relaunched_ = false;
};

}  // namespace Playtest
