#include "playtest/play/Player.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"
#include "sandbox/ads/AdNetwork.h"
#include "support/User.h"

namespace Playtest {
namespace {

/// How long it takes in a new screen before it taps, in seconds, and how long it waits for a tap's effect, in frames.
constexpr double kReadingTime = 1;
constexpr int kFramesBetweenTaps = 40;
/// The win screen takes this many seconds to show all it has.
constexpr double kWinScreenTime = 3;

constexpr std::array kUpgrades{"KickUpgrade", "ScoreUpgrade", "SpeedUpgrade"};
/// The ways out of a window, the most welcome first.
constexpr std::array kWaysOut{"Close", "Okay", "Accept", "Agree"};

}  // namespace

void Player::MakeUpMind() {
    // Every run has the same few things in its first loads, so that a short one sees them all.
    intends_ = {.visitsSettings = loads_ == 1 || Chance(10),
                .visitsTracker = loads_ == 2 || loads_ == 5 || Chance(40),
                .spinsWheel = loads_ == 3 || Chance(30),
                .loses = loads_ == 2 || loads_ == 4 || Chance(15),
                .takesSecondChance = loads_ == 2 || (loads_ != 4 && Chance(60)),
                .doublesMoney = loads_ == 1 || Chance(40),
                .closesAdsEarly = loads_ > 2 && Chance(15),
                .purchases = 1 + static_cast<int>(random_() % 4)};
    driver_.tapsPerSecond = 3 + static_cast<int>(random_() % 4);
}

void Player::Act(const Sight& sight) {
    if (std::exchange(loads_, sight.Loads()) != sight.Loads()) MakeUpMind();
    const Showing showing = sight.What();
    if (showing == Showing::Run || showing == Showing::RunUp) {
        driver_.triesToLose = intends_.loses;
        return driver_.Act();
    }
    if (Input::PointerHeld()) return Input::Send(Input::PointerRelease{Input::PointerPosition()});
    if (--rest_ > 0 || sight.Seconds() < kReadingTime) return;

    switch (showing) {
        case Showing::Start: return OnStartScreen(sight);
        case Showing::Settings: return OnSettings(sight);
        case Showing::Ad:
            if (intends_.closesAdsEarly || sight.Seconds() > Sandbox::AdNetwork::kRewardSeconds + 0.5)
                Tap(sight, "Close");
            return;
        case Showing::Window: return OnWindow(sight);
        case Showing::Lose:
            // In some loads it loses again after the second chance, which the lose screen must then not offer.
            intends_.loses = intends_.takesSecondChance && loads_ % 2 == 0;
            return TakeOrLeave(sight, intends_.takesSecondChance, "SecondChance", "Restart");
        case Showing::Win:
            if (sight.Seconds() > kWinScreenTime) TakeOrLeave(sight, intends_.doublesMoney, "MoneyX2", "Continue");
            return;
        default: return;
    }
}

void Player::OnStartScreen(const Sight& sight) {
    if (intends_.visitsSettings && Tap(sight, "SettingsButton")) return;
    errands_.clear();
    if (std::exchange(intends_.visitsTracker, false) && Tap(sight, "TrackerButton")) {
        errands_ = {"Claim", "AchievementsTab", "Accept", "Claim",     "OffersTab",
                    "Claim", "WatchAd",         "Claim",  "QuestsTab", "Reconnect"};
        return;
    }
    if (std::exchange(intends_.spinsWheel, false) && Tap(sight, "WheelButton")) {
        errands_ = {"Spin"};
        return;
    }
    if (intends_.purchases-- > 0) {
        const std::size_t first = random_() % kUpgrades.size();
        for (std::size_t i = 0; i < kUpgrades.size(); ++i) {
            if (Tap(sight, kUpgrades[(first + i) % kUpgrades.size()])) return;
        }
    }
    // It looks at the road before it sets off, until it knows how everything there moves.
    if (!driver_.KnowsTheRoad()) return;
    Input::Send(Input::PointerPress{Testing::Driver::FreeSpot()});
    rest_ = kFramesBetweenTaps;
}

void Player::OnSettings(const Sight& sight) {
    const char* toggle = Chance(50) ? "SoundSwitch" : "VibrationSwitch";
    if (std::exchange(intends_.visitsSettings, false) && Tap(sight, toggle)) return;
    Tap(sight, "SettingsButton");
}

void Player::OnWindow(const Sight& sight) {
    while (!errands_.empty()) {
        const std::string_view errand = errands_.back();
        errands_.pop_back();
        if (Tap(sight, errand)) return;
    }
    for (const char* button : kWaysOut) {
        if (Tap(sight, button)) return;
    }
    rest_ = kFramesBetweenTaps;
}

void Player::TakeOrLeave(const Sight& sight, bool& wantsOffer, std::string_view offer, std::string_view wayOn) {
    if (std::exchange(wantsOffer, false) && Tap(sight, offer)) return;
    Tap(sight, wayOn);
}

bool Player::Tap(const Sight& sight, std::string_view button) {
    const Button* found = sight.FindButton(button);
    if (!found) return false;
    // The release follows in the next frame, as that of any pointer left down does.
    Input::Send(Input::PointerPress{Testing::User::CenterOf(*found)});
    rest_ = kFramesBetweenTaps;
    return true;
}

}  // namespace Playtest
