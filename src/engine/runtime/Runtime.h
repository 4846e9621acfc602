#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/RunState.h"

namespace Engine {

struct RuntimeOptions {
    std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    std::uint64_t seed = 0;
    /// Created when it is missing.
    std::filesystem::path dataFolder;
    /// Searched in order before the shipped assets, so a file here replaces a shipped one.
    std::vector<std::filesystem::path> extraResourceFolders;
    /// Run in order once the engine stands, before any scene is loaded.
    std::vector<std::function<void()>> startupHooks;
};

/// One run of the app: owns the scene and every `RunState`, and drives the frame. There is one at a time, and the
/// thread that makes it is the main thread. Destroying it without a quit is what a kill is to a real process.
class Runtime {
public:
    /// Raises `IoError` when the data folder cannot be used.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame now, over the time that has passed since the last. Does nothing after a quit.
    void Step();

    /// Waits for the next frame at the target frame rate, then runs it.
    void Tick();

    /// Ticks until the app quits.
    void Run();

private:
    friend void* Detail::CreateState(Detail::StateSlot& slot);

    void Start(RuntimeOptions options);
    void ShutDown();
    void Simulate();
    void RunHook(void (Subsystem::*hook)());

    std::shared_ptr<Clock> clock_;
    double frameDue_ = 0;
    std::recursive_mutex statesMutex_;
    std::vector<Detail::StateSlot*> states_;
    std::vector<Subsystem*> subsystems_;
};

}  // namespace Engine
