/*
 * Turns cubic pieces into short straight stretches and answers every query from those. Setting
 * control points empties the stored samples, and the next query rebuilds them. Samples stay in the
 * object's local space and the public queries convert on each call, so moving the object needs no
 * rebuild.
 */
#include "engine/animation/BezierPath.h"

#include <algorithm>

#include "base/errors/Error.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int kStretchesPerPiece = 32;

Vec3 PointOn(const Vec3* piece, float t) {
    const float s = 1 - t;
    return s * s * s * piece[0] + 3 * s * s * t * piece[1] + 3 * s * t * t * piece[2] + t * t * t * piece[3];
}

Vec3 DirectionOn(const Vec3* piece, float t) {
    // Just inside the ends, where a handle that lies on its end point would give none.
    t = std::clamp(t, 1e-4f, 1 - 1e-4f);
    const float s = 1 - t;
    const Vec3 along =
        s * s * (piece[1] - piece[0]) + 2 * s * t * (piece[2] - piece[1]) + t * t * (piece[3] - piece[2]);
    // When all four points coincide there is no direction, and normalising a zero vector would
    // give NaN.
    return along == Vec3() ? kForward : glm::normalize(along);
}

}  // namespace

void BezierPath::SetControlPoints(std::vector<Vec3> points) {
    // Neighbouring pieces share an end point, so 1, 4 or 7 points pass, while 0 or 5 throw and
    // leave the old path in place.
    if (points.size() % 3 != 1) throw ArgumentError("A path needs its start and three points for each piece");
    points_ = std::move(points);
    samples_.clear();
}

void BezierPath::SetLine(Vec3 start, Vec3 end) {
    // Handles at the thirds make distance grow evenly with t: from 0 to 9 they sit at 3 and 6, and
    // t = 0.5 gives 4.5.
    SetControlPoints({start, Lerp(start, end, 1 / 3.0f), Lerp(start, end, 2 / 3.0f), end});
}

Vec3 BezierPath::PointAt(float distance) const {
    return GetTransform().TransformPoint(SampleAt(distance).point);
}

Quat BezierPath::RotationAt(float distance) const {
    return GetTransform().Rotation() * LookRotation(SampleAt(distance).direction);
}

Vec3 BezierPath::ClosestPoint(Vec3 position) const {
    const std::vector<Sample>& samples = Samples();
    const Vec3 local = GetTransform().InverseTransformPoint(position);
    Vec3 closest = samples.front().point;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Vec3 from = samples[i - 1].point;
        const Vec3 stretch = samples[i].point - from;
        // Projects the position onto the stretch. For a stretch of (2, 0, 0) and an offset of (1,
        // 1, 0) the dot products are 4 and 2, which gives its middle.
        const Vec3 point = from + stretch * InverseLerp(0, glm::dot(stretch, stretch), glm::dot(local - from, stretch));
        if (glm::distance(point, local) < glm::distance(closest, local)) closest = point;
    }
    return GetTransform().TransformPoint(closest);
}

const std::vector<BezierPath::Sample>& BezierPath::Samples() const {
    if (!samples_.empty()) return samples_;
    samples_.push_back(
        {points_.empty() ? Vec3() : points_[0], points_.size() < 4 ? kForward : DirectionOn(&points_[0], 0)});
    for (std::size_t first = 0; first + 3 < points_.size(); first += 3) {
        for (int i = 1; i <= kStretchesPerPiece; ++i) {
            const float t = static_cast<float>(i) / kStretchesPerPiece;
            const Vec3 point = PointOn(&points_[first], t);
            // Adds up straight stretches, so the length comes out at or just under the true
            // curve's. It never decreases, which the binary search in `SampleAt` relies on.
            const float distance = samples_.back().distance + glm::distance(samples_.back().point, point);
            samples_.push_back({point, DirectionOn(&points_[first], t), distance});
        }
    }
    return samples_;
}

BezierPath::Sample BezierPath::SampleAt(float distance) const {
    const std::vector<Sample>& samples = Samples();
    // Finds the first sample strictly beyond the distance, so the two samples blended below are
    // never at the same distance, even where points coincide.
    const auto to = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (to == samples.begin()) return samples.front();
    if (to == samples.end()) return samples.back();

    const Sample& from = *(to - 1);
    const float share = InverseLerp(from.distance, to->distance, distance);
    return {Lerp(from.point, to->point, share), Lerp(from.direction, to->direction, share), distance};
}

}  // namespace Engine
