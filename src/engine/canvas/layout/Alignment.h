#pragma once

#include "engine/math/Math.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

/// Its index in a `Vec2`.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

/// One of the nine places of a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) is the bottom left and (1, 1) the top right.
inline Vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

/// Room left free inside a rectangle's edges.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float each) { return {each, each, each, each}; }
    static constexpr Margins Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 BottomLeft() const { return {left, bottom}; }
    Vec2 Total() const { return {left + right, bottom + top}; }
    /// What remains of `rect`.
    Rect Inside(const Rect& rect) const { return {rect.min + BottomLeft(), rect.size - Total()}; }

    bool operator==(const Margins&) const = default;
};

}  // namespace Engine
