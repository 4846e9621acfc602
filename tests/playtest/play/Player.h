#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "playtest/play/Sight.h"
#include "support/Driver.h"

namespace Playtest {

/// Plays by pointer actions alone. Each frame it decides afresh from what is in front, so whatever window, ad or
/// restart comes between, it carries on from there. Its seed decides when it loses on purpose, which ads it watches and
/// what it buys.
class Player {
public:
    explicit Player(std::uint64_t seed) : random_(seed) {}

    /// Sends the actions for the next frame.
    void Act(const Sight& sight);
    /// Call it after every frame, whatever is on the screen: it keeps an eye on the road from the level's load on.
    void Watch() { driver_.Watch(); }

private:
    /// What it means to do in one load of the level.
    struct Intentions {
        bool visitsSettings = false;
        bool visitsTracker = false;
        bool spinsWheel = false;
        bool loses = false;
        bool takesSecondChance = false;
        bool doublesMoney = false;
        bool closesAdsEarly = false;
        /// A limit, because a button whose ad fails stays as it is.
        int purchases = 0;
    };

    void MakeUpMind();
    bool Chance(unsigned percent) { return random_() % 100 < percent; }

    void OnStartScreen(const Sight& sight);
    void OnSettings(const Sight& sight);
    void OnWindow(const Sight& sight);
    /// Takes an offer once, if it is there, and otherwise the way on.
    void TakeOrLeave(const Sight& sight, bool& wantsOffer, std::string_view offer, std::string_view wayOn);

    /// False when no such button can be tapped now.
    bool Tap(const Sight& sight, std::string_view button);

    std::mt19937_64 random_;
    Testing::Driver driver_;
    Intentions intends_;
    /// The buttons that it still means to try in the window that it opened, the next one last.
    std::vector<std::string_view> errands_;
    int loads_ = 0;
    /// Frames until it taps again.
    int rest_ = 0;
};

}  // namespace Playtest
