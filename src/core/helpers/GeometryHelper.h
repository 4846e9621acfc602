#pragma once

#include <cmath>

#include "core/Framework.h"
#include "engine/math/Math.h"

namespace VantorFramework::Helpers::GeometryHelper {

/// `offset` plus the angle of `from` - `to`, in degrees anticlockwise from +x.
inline float LookRotation2D(Vec2 from, Vec2 to, float offset = -90.0f) {
    return offset + glm::degrees(std::atan2(from.y - to.y, from.x - to.x));
}

}  // namespace VantorFramework::Helpers::GeometryHelper
