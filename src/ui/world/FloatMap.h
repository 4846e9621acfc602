#pragma once

#include "base/types/Describe.h"
#include "core/helpers/ExtentionMethods.h"
#include "engine/math/Math.h"

namespace VantorFramework::Utils {

/// Carries 0 to 1 over to a range, and stops at its ends.
struct FloatMap {
    float from = 0;
    float to = 0;

    float Evaluate(float t) const { return Lerp(from, to, t); }

    DESCRIBE(FloatMap, (), from, to)
};

/// Carries the first range, which must have a length, over to the second, and goes on beyond their ends.
struct FloatMap2 {
    float from1 = 0;
    float to1 = 0;
    float from2 = 0;
    float to2 = 0;

    float Evaluate(float t) const { return ExtentionMethods::Remap(t, from1, to1, from2, to2); }

    DESCRIBE(FloatMap2, (), from1, to1, from2, to2)
};

}  // namespace VantorFramework::Utils
