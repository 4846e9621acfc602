#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

/// One soft sun and the light from all around. With the defaults a surface that faces up shows about its own colour.
struct Light {
    /// The way the sun's rays travel.
    Vec3 direction{0.55f, -1, 0.3f};
    Color sun{0.36f, 0.34f, 0.28f};
    Color fromAbove{0.68f, 0.70f, 0.76f};
    Color fromBelow{0.50f, 0.51f, 0.62f};
};

}  // namespace Engine
