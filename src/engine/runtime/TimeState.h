#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/Clock.h"

namespace Engine {

/// What stands behind `Time`. Only the runtime moves it.
struct TimeState {
    static constexpr int kDefaultFrameRate = 60;

    /// Absorbs the rounding of summed frame times, so that 60 frames of 1/60 s make a second.
    static constexpr double kTolerance = 1e-6;

    void Start(std::shared_ptr<Clock> source);
    void BeginFrame(bool running);

    /// True as long as the frame owes another physics step, which then begins.
    bool NextPhysicsStep();

    std::shared_ptr<Clock> clock;
    double origin = 0;
    double lastReading = 0;
    double game = 0;
    double unscaled = 0;
    double physicsLead = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inPhysicsStep = false;
    std::int64_t frame = 0;
    int targetFrameRate = kDefaultFrameRate;
};

}  // namespace Engine
