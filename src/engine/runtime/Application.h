#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "base/events/Event.h"
#include "engine/Engine.h"

/// The app as the device sees it: its identity, its folders, and whether it runs. A pause, a change of focus and a quit
/// are requests that take effect, and are raised, at the start of the next frame. Main thread only, but for `Post`.
namespace Engine::Application {

inline constexpr std::string_view kIdentifier = "com.morvane.runner";
inline constexpr std::string_view kVersion = "1.0";

/// Everything that the run keeps: the preference store, `FilesFolder` and the sandbox's state.
const std::filesystem::path& DataFolder();

/// The app's persistent files. No database may live here: the app opens every file in it.
const std::filesystem::path& FilesFolder();

/// The shipped assets, found from the program's own path. Needs no `Runtime`.
std::filesystem::path AssetsFolder();

/// Runs `action` on the main thread early in the next unpaused frame, in the order posted. Any thread may post; once
/// the run has begun to end, `action` is dropped unrun.
void Post(std::function<void()> action);

/// The app is paused as long as any reason holds.
enum class PauseReason { Minimised, Covered };
void SetPaused(PauseReason reason, bool holds);
bool IsPaused();
Event<bool>& PauseChanged();

void SetFocused(bool focused);
Event<bool>& FocusChanged();

void Quit();
bool HasQuit();
Event<>& Quitting();

/// Seconds without input after which the screen may sleep, or one of these two.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;
int SleepTimeout();
void SetSleepTimeout(int timeout);

}  // namespace Engine::Application
