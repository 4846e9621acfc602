#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A point that a curve passes through, with the slopes at which it arrives and leaves.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A value over time: cubic pieces between keys, which are in order of time.
struct Curve {
    std::vector<CurveKey> keys;

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// Flows through the (time, value) points without overshooting any, starting and ending at rest.
    static Curve Smooth(std::initializer_list<Vec2> points);

    /// One period of a repeating motion: like `Smooth`, but its end flows into its start.
    static Curve Cycle(std::initializer_list<Vec2> points);

    /// Holds the first value before the first key and the last one after the last. An empty curve is 0.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

}  // namespace Engine
