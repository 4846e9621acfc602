#pragma once

#include "engine/Engine.h"

namespace Engine {

/// How a movement spends its time.
enum class Ease {
    Linear,
    /// Starts at rest.
    In,
    /// Comes to rest.
    Out,
    InOut,
    /// Swings a tenth past its goal and comes back.
    Overshoot,
};

/// The share of the way done at `progress`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float progress);

}  // namespace Engine
