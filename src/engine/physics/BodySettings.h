#pragma once

#include "engine/Engine.h"

namespace Engine {

/// How a body behaves while it is simulated. The defaults let a tall pile of flat boxes rest within seconds.
struct BodySettings {
    float mass = 1;
    /// Against what is not simulated. Between two simulated bodies their values multiply, as does `bounciness`.
    float friction = 0.8f;
    float bounciness = 0;
    /// The share of its speed, and of its spin, that the body loses to the air in a second.
    float linearDamping = 0.2f;
    float angularDamping = 0.8f;
    /// A body falls asleep once it, and each body that touches it, has been slower than `sleepSpeed` (m/s) and
    /// `sleepSpin` (rad/s) for `sleepDelay` seconds. Asleep, it holds still until a body that touches it moves faster
    /// than that or moves away from it, so that a large pile comes to rest a body at a time.
    float sleepSpeed = 1;
    float sleepSpin = 4;
    float sleepDelay = 0.3f;
};

}  // namespace Engine
