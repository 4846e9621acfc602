#pragma once

#include <algorithm>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"

/// Space is left-handed, y up, in metres. Vectors start at zero, rotations and matrices at identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// Never leaves the stretch between `from` and `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Angles in degrees, applied z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);

/// The rotation that turns `kForward` to `forward`, with its top towards `up`. Identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 size;

    /// The smallest one that holds all of `points`, of which there is at least one.
    static Rect Around(std::span<const Vec2> points);

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    /// From 0 to 3: bottom left, bottom right, top left, top right.
    Vec2 Corner(int index) const { return min + size * Vec2(index & 1, index >> 1); }
    /// Also true for a size that is not a number.
    bool IsEmpty() const { return !(size.x > 0 && size.y > 0); }
    Rect Intersection(const Rect& other) const;
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
