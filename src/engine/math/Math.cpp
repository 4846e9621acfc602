/*
 * Converts Euler angles and directions to quaternions and back, and finds bounding and overlapping
 * rectangles. The rotation code reads matrix columns as the turned right, up and forward axes, and
 * `ToEuler` relies on the order of the product in `FromEuler`.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace Engine {
namespace {

float ToPositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // atan2 gives -180 to 180, so -90 becomes 270. A rounding error just below zero becomes 0, not
    // almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float x = std::atan2(-axes[2].y, level);
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    const bool vertical = level < 1e-4f;
    const float y = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float z = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {ToPositiveDegrees(x), ToPositiveDegrees(y), ToPositiveDegrees(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    // Written as a negation so that NaN gives the identity too.
    if (!(glm::dot(forward, forward) > 1e-12f)) return {};
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // When `up` is parallel to `forward` the cross product vanishes, so another axis stands in.
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Rect Rect::Around(std::span<const Vec2> points) {
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Spans 0 to 2 and 5 to 6 give max(2 - 5, 0) = 0, an empty size.
    return {low, glm::max(glm::min(Max(), other.Max()) - low, 0.0f)};
}

}  // namespace Engine
