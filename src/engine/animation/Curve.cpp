/*
 * Builds keyed curves and evaluates them as one cubic between each pair of neighbouring keys,
 * shaped by the slopes stored on those keys. The builders differ in how they fill in the slopes;
 * evaluation only reads them.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace Engine {
namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the slopes on both sides keeps a cubic within its keys; a turning point stays flat.
void Join(CurveKey& key, float before, float after) {
    // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side give 0, which also keeps the
    // divisor from being zero.
    key.inSlope = key.outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve{{{startTime, startValue}, {endTime, endValue}}};
    curve.keys[0].outSlope = curve.keys[1].inSlope = Slope(curve.keys[0], curve.keys[1]);
    return curve;
}

Curve Curve::Smooth(std::initializer_list<Vec2> points) {
    Curve curve;
    auto& keys = curve.keys;
    for (const Vec2& point : points) keys.push_back({point.x, point.y});
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        Join(keys[i], Slope(keys[i - 1], keys[i]), Slope(keys[i], keys[i + 1]));
    }
    return curve;
}

Curve Curve::Cycle(std::initializer_list<Vec2> points) {
    Curve curve = Smooth(points);
    if (auto& keys = curve.keys; keys.size() > 2) {
        // Treats the first and last key as one point, so the curve passes the seam with the same
        // slope on both sides.
        Join(keys.front(), Slope(keys[keys.size() - 2], keys.back()), Slope(keys[0], keys[1]));
        keys.back().inSlope = keys.front().outSlope;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Needs keys in ascending time. The match is strictly later than `time`, so `span` is above
    // zero; where two keys share a time, the later one applies from that time on.
    const auto to = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;

    const CurveKey& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to->value - from.value;
    // How far the end slopes depart from the straight line; slopes that match it give 0. With a
    // span and rise of 1 and flat ends, t = 0.25 gives a bend of -0.5 and a result of 0.15625.
    const float bend = (from.outSlope * span - rise) * (1 - t) - (to->inSlope * span - rise) * t;
    return from.value + rise * t + bend * t * (1 - t);
}

}  // namespace Engine
