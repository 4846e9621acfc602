/*
 * Taps through the settings window and checks that its switches act at once and are saved, and
 * that the window ends up as the last press asked.
 */
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "game/save/SaveController.h"
#include "game/settings/SettingsController.h"
#include "game/sound/AudioManager.h"
#include "sandbox/phone/Phone.h"
#include "support/LevelTest.h"

namespace {

using Testing::User;
using SettingsControllerTest = Testing::LevelTest;

TEST_F(SettingsControllerTest, TheSwitchesActAtOnceAndAreSaved) {
    Open();
    user.Tap(Find("SettingsButton"));
    Seconds(0.5);
    const AudioSource& music = *AudioManager::Manager()->sounds.back().Source;
    ASSERT_TRUE(music.IsPlaying());

    // Both switches start on, so the first round turns them off and the second on. Turning
    // vibration on gives one vibration, turning it off none, hence 0 and then 1 in the phone's
    // list.
    for (const bool on : {false, true}) {
        user.Tap(Find("SoundSwitch"));
        user.Tap(Find("VibrationSwitch"));
        EXPECT_EQ(music.IsPlaying(), on);
        EXPECT_EQ(SaveController::GetSoundState(), on);
        EXPECT_EQ(SaveController::GetVibrationState(), on);
        EXPECT_EQ(RunState<Sandbox::Phone>().VibrationLengths().size(), on ? 1u : 0u);
        EXPECT_EQ(User::SeesText("OFF"), !on);
    }
    user.Tap(Vec2(5, 480));
    EXPECT_FALSE(level->IsLevelStart());
}

TEST_F(SettingsControllerTest, TheLastPressDecidesEvenWhileTimeStandsStill) {
    Open();
    // With the scale at zero the window must still finish opening and closing.
    Time::SetScale(0);
    auto& settings = *Scenes::Find<SettingsController>();
    // Each row goes on from the state the last one left: two presses end closed, one opens, two
    // more end open, three close.
    for (const auto& [presses, open] : {std::pair{2, false}, {1, true}, {2, true}, {3, false}}) {
        for (int i = 0; i < presses; ++i) user.Tap(settings.settingsButton);
        Seconds(1);
        EXPECT_EQ(settings.settingsObject->ActiveSelf(), open);
        EXPECT_EQ(settings.settingsGroup->alpha, open ? 1 : 0);
    }
}

}  // namespace
