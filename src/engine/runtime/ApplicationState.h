/*
 * Pairs what was requested with what is in force, so that changes can be found by comparison once
 * a frame.
 */
#pragma once

#include <bitset>
#include <mutex>
#include <vector>

#include "engine/runtime/Application.h"

namespace Engine {

/// What stands behind `Application`. Only the runtime moves it.
struct ApplicationState {
    void UseDataFolder(const std::filesystem::path& folder);
    void RaiseChanges();
    void RunPosted();

    std::filesystem::path dataFolder;
    std::filesystem::path filesFolder;

    // Guards `posted` alone; the other fields have no lock.
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    // One bit per `PauseReason`. A third reason needs a wider set, or `set` throws.
    std::bitset<2> pauseReasons;
    bool paused = false;
    bool focusRequested = true;
    bool focused = true;
    bool quitRequested = false;
    bool quit = false;
    int sleepTimeout = Application::kSystemSleepTimeout;

    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
};

}  // namespace Engine
