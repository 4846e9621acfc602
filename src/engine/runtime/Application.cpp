/*
 * Holds requests for pause, focus and quit apart from the state the app reads, and turns
 * differences into events when `RaiseChanges` runs. The free functions reach the run's shared
 * state, and `Post` hands work from other threads to `RunPosted` through a locked queue.
 */
#include "engine/runtime/Application.h"

#include <cerrno>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "base/errors/Error.h"
#include "engine/runtime/ApplicationState.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/RunState.h"

namespace Engine {

void ApplicationState::UseDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) throw IoError("No data folder is given");
    dataFolder = std::filesystem::absolute(folder);
    filesFolder = dataFolder / "files";
    std::error_code error;
    std::filesystem::create_directories(filesFolder, error);
    // Checked only if creation succeeded, since `errno` would otherwise replace the first error.
    if (!error && access(dataFolder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw IoError(fmt::format("Cannot use the data folder {}: {}", dataFolder.string(), error.message()));
}

void ApplicationState::RaiseChanges() {
    const auto raise = [](const auto& event, auto... args) {
        Guarded(typeid(ApplicationState), [&] { event.Raise(args...); });
    };
    // The new value is stored before the event, so handlers already read it. A request made and
    // withdrawn between two calls raises nothing. A focus handler's pause request still counts in
    // this call, because pause is compared afterwards.
    if (std::exchange(focused, focusRequested) != focusRequested) raise(focusChanged, focused);
    if (std::exchange(paused, pauseReasons.any()) != pauseReasons.any()) raise(pauseChanged, paused);
    if (std::exchange(quit, quitRequested) != quitRequested) raise(quitting);
}

void ApplicationState::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(postedMutex);
        // Taking the list and unlocking before the actions run lets an action call `Post` without
        // deadlock; what it posts waits for the next call.
        actions.swap(posted);
    }
    for (const auto& action : actions) Guarded(typeid(ApplicationState), action);
}

namespace Application {
namespace {

ApplicationState& State() {
    return RunState<ApplicationState>();
}

}  // namespace

const std::filesystem::path& DataFolder() {
    return State().dataFolder;
}

const std::filesystem::path& FilesFolder() {
    return State().filesFolder;
}

std::filesystem::path AssetsFolder() {
    // A program at /opt/app/bin/run gives /opt/app/assets. Throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

void Post(std::function<void()> action) {
    // Declared before the lock, so the mutex is released before the lease ends.
    const RunStateLease<ApplicationState> state;
    if (!state) return;  // nothing would run it
    const std::lock_guard lock(state->postedMutex);
    state->posted.push_back(std::move(action));
}

void SetPaused(PauseReason reason, bool holds) {
    // Each reason has its own bit: clearing `Covered` leaves the app paused while `Minimised`
    // holds.
    State().pauseReasons.set(static_cast<std::size_t>(reason), holds);
}

bool IsPaused() {
    return State().paused;
}

Event<bool>& PauseChanged() {
    return State().pauseChanged;
}

void SetFocused(bool focused) {
    State().focusRequested = focused;
}

Event<bool>& FocusChanged() {
    return State().focusChanged;
}

void Quit() {
    State().quitRequested = true;
}

bool HasQuit() {
    return State().quit;
}

Event<>& Quitting() {
    return State().quitting;
}

int SleepTimeout() {
    return State().sleepTimeout;
}

void SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

}  // namespace Application
}  // namespace Engine
