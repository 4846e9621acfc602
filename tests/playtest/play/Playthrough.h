#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "playtest/play/Auditor.h"
#include "playtest/play/Photographer.h"
#include "playtest/play/Player.h"
#include "playtest/play/Referee.h"
#include "playtest/play/RelaunchReferee.h"
#include "playtest/play/Saboteur.h"
#include "playtest/play/SecondChanceReferee.h"
#include "playtest/play/Sight.h"
#include "support/SandboxWeb.h"
#include "support/TestRun.h"

namespace Playtest {

struct PlayOptions {
    std::uint64_t seed = 1;
    int levels = 6;
    bool faults = false;
    bool offline = false;
    /// With more than 0: play under faults for this long in game time, and keep the books of it.
    double hours = 0;
    /// Where the pictures go; empty for none.
    std::filesystem::path shots;
};

/// The shipped app, played from its first start on the manual clock, with the sandbox as the outside world.
class Playthrough {
public:
    explicit Playthrough(PlayOptions options);

    /// Plays the levels and prints a line for each, then a hash of the run. Throws `Error`, naming the seed, at an
    /// error in the log (with faults: one that escaped a callback) and at whatever the referee finds.
    void Play();

private:
    /// Starts the app on the same data folder, killing the one that runs.
    void Launch();
    void PlayFrame();
    /// A frame in which the player only watches.
    void WatchFrame();
    void CheckLog();
    void PlayToStartScreen();
    void PlayLevels(int count);
    void PlayFor(double seconds);
    /// Plays on for a while that the seed decides, so that any screen may be in front, then quits as a player who
    /// closes the app does, and plays until the new start shows its start screen.
    void QuitAndStartAgain();
    /// The backend's Kovits of the player, once there is one.
    std::optional<int> LedgerKovits();
    /// Settles the app in the background and in front again, so that it reads the balance and the books agree.
    void Settle();
    /// Sends the app to the background and back, which makes it read the balance, and compares that with the ledger.
    void CheckKovits(bool mustBeConnected);
    /// At the end of a level played on a sound network, compares the balance shown with the ledger as it is, with no
    /// read of the balance but those that the level's paid calls made.
    void CheckLevelsKovits();

    PlayOptions options_;
    Testing::TestRun run_;
    Testing::SandboxWeb web_;
    int launches_ = 0;

    Sight sight_;
    Player player_;
    Referee referee_;
    SecondChanceReferee secondChances_;
    RelaunchReferee relaunch_;
    std::optional<Saboteur> saboteur_;
    std::optional<Auditor> auditor_;
    std::optional<Photographer> photographer_;
};

}  // namespace Playtest
