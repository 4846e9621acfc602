#pragma once

#include "engine/math/Color.h"

namespace Engine {

/// The outline of an image, worked out for every pixel, so it is smooth at any size. Lengths are canvas units.
struct Shape {
    /// The corner radius that makes a circle of a square and a capsule of any other rectangle.
    static constexpr float kRound = 1e6f;

    float cornerRadius = 0;
    /// A band inside the edge. It keeps its own colour, so on a clear image it is a ring.
    float outlineWidth = 0;
    Color outlineColor{};
    /// The edge fades over this width, half of it outside the rectangle: a shadow or a glow.
    float softness = 0;
    /// A vertical gradient that the image's colour is multiplied by.
    Color topTint{};
    Color bottomTint{};
};

/// Which part of an image a fill amount below 1 leaves.
enum class FillMethod {
    Horizontal,  ///< from the left
    Vertical,    ///< from the bottom
    Radial,      ///< clockwise from the top
};

}  // namespace Engine
