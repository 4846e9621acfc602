/*
 * Starts the runner as a separate process and judges it from outside, by its output lines and exit
 * status. The fixture sets SDL's drivers through environment variables before each test, and gives
 * each test its own data folder.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/storage/PreferenceStore.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;
using Testing::Process;

class RunnerProgramTest : public testing::Test {
protected:
    RunnerProgramTest() {
        // Set anew for each test, which also undoes the changes that the display test makes to
        // this variable.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// False when the program ends first.
    static bool AwaitLine(Process& game, const std::string& words) {
        for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine()) {
            if (line.find(words) != line.npos) return true;
        }
        return false;
    }

    Testing::TempFolder data;
};

TEST_F(RunnerProgramTest, WhatCannotWorkIsToldInOneLine) {
    // Status 2 stands for a bad argument and 1 for a folder that cannot be used: /dev/null is a
    // device, so no folder can exist below it.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"--size", "540", 2, "is not WxH"},
        {"--sandbox-url", "file:///etc", 2, "not an http(s) address"},
        {"--frobnicate", "", 2, "--frobnicate"},
        {"--data-dir", "/dev/null/data", 1, "Cannot use the data folder"},
    };
    for (const auto& [option, value, status, words] : cases) {
        Process game({"morvane-runner", option, value});
        const std::string output = game.ReadAll();
        EXPECT_EQ(game.Wait(), status) << option;
        EXPECT_THAT(output, HasSubstr(words));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(RunnerProgramTest, NoDisplayOrNoOpenGlIsToldInOneLine) {
    const auto expectRefusal = [this](const char* words) {
        Process game({"morvane-runner", "--data-dir", data.Path()});
        ASSERT_THAT(game.ReadLine(), HasSubstr(words));
        EXPECT_EQ(game.ReadAll(), "");
        EXPECT_EQ(game.Wait(), 1);
    };
    // SDL's dummy driver starts but offers no OpenGL, so this run gets past the display check and
    // fails at the next one.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    expectRefusal("OpenGL ES 3 is not available");
    // With no driver named and no X11 or Wayland display to find, SDL has nothing to open.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    expectRefusal("There is no display");
}

TEST_F(RunnerProgramTest, ItStartsAgainAfterAKillAndQuitsOnATerminationSignal) {
    {
        // The block closes this store before the program opens the same file.
        Engine::PreferenceStore store(data / "preferences.sqlite");
        store.SetInt("privacy_policy_accepted", 1);
        store.SetInt("money", 77);
        store.Save();
    }
    // The kill comes first, so the second run has to start from whatever the killed one left
    // behind.
    for (const int signal : {SIGKILL, SIGTERM}) {
        Process game({"morvane-runner", "--data-dir", data.Path(), "--size", "180x320"});
        ASSERT_TRUE(AwaitLine(game, "Tovarin initialized"));
        game.Signal(signal);
        EXPECT_THAT(game.ReadAll(), testing::Not(HasSubstr("exception: ")));
        // Wait reports death by a signal as its negative number; a termination signal has to end
        // in an orderly exit with 0.
        EXPECT_EQ(game.Wait(), signal == SIGKILL ? -SIGKILL : 0);
    }
    EXPECT_EQ(Engine::PreferenceStore(data / "preferences.sqlite").GetInt("money", 0), 77);
}

}  // namespace
