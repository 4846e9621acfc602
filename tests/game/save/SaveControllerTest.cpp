/*
 * Checks that each setter of SaveController writes its value to Preferences under a fixed key, and
 * how stored values are read back as switches.
 */
#include <climits>

#include "engine/storage/Preferences.h"
#include "game/Game.h"
#include "game/save/SaveController.h"
#include "support/EngineTest.h"

namespace {

using namespace SaveController;
using SaveControllerTest = Testing::EngineTest;

TEST_F(SaveControllerTest, EveryChangeSurvivesAKillUnderItsKey) {
    // The rows run in order on one store, so the money rows build on each other: 70, then 70 - 100
    // = -30. Adding INT_MAX to 5 stays at INT_MAX instead of overflowing. The level goes to 2
    // because a missing one counts as 1.
    const struct {
        const char* key;
        void (*change)();
        int expected;
    } cases[] = {
        {"vibration", [] { SetVibrationState(false); }, 0},
        {"sound", [] { SetSoundState(true); }, 1},
        {"money", [] { AddMoney(70); }, 70},
        {"money", [] { AddMoney(-100); }, -30},
        {"money", [] { SetMoney(5), AddMoney(INT_MAX); }, INT_MAX},
        {"current_level", SetNextCurrentLevel, 2},
        {"kick_level", IncreaseKickLevel, 1},
        {"speed_level", IncreaseSpeedLevel, 1},
        {"score_level", IncreaseScoreLevel, 1},
        {"best_score", [] { SetBestScore(9); }, 9},
    };
    for (const auto& [key, change, expected] : cases) {
        change();
        Restart();
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Preferences::GetInt(key, -1), expected) << key;
    }
}

TEST_F(SaveControllerTest, ASwitchIsOnOnlyWhenMissingOrOne) {
    EXPECT_TRUE(GetSoundState() && GetVibrationState());
    Preferences::SetInt("sound", 2);
    EXPECT_FALSE(GetSoundState());
    EXPECT_TRUE(GetVibrationState());
}

}  // namespace
