#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct GradientStop {
    float time = 0;
    Color color;

    bool operator==(const GradientStop&) const = default;
};

/// A colour over time: straight blends between stops, which are in order of time.
struct Gradient {
    std::vector<GradientStop> stops;

    /// Holds the first colour before the first stop and the last one after the last. An empty gradient is white.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
