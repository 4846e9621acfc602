/*
 * Checks which events write Preferences to disk. Restart() without a pause or a quit plays the
 * part of a kill.
 */
#include "engine/runtime/Application.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using PreferencesTest = Testing::EngineTest;

TEST_F(PreferencesTest, APauseOrAQuitSavesButAKillDoesNot) {
    Preferences::SetInt("before the pause", 1);
    Application::SetPaused(Application::PauseReason::Minimised, true);
    Frames();
    Preferences::SetInt("before the kill", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("before the pause"), 1);
    EXPECT_FALSE(Preferences::HasKey("before the kill"));

    // The value is set while the application is already quitting, so the quit must save after its
    // handlers have run.
    Application::Quitting().Add([] { Preferences::SetString("while quitting", "kept"); });
    Application::Quit();
    Frames();
    Restart();
    EXPECT_EQ(Preferences::GetString("while quitting"), "kept");
}

}  // namespace
}  // namespace Engine
