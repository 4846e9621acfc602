/*
 * Finds the first stop later than the asked time and blends towards it from the stop before.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Color::White();
    // Strictly later, so the two stops blended below never share a time and the span between them
    // is not zero.
    const auto to = std::ranges::find_if(stops, [time](const GradientStop& stop) { return stop.time > time; });
    if (to == stops.begin()) return stops.front().color;
    if (to == stops.end()) return stops.back().color;

    const GradientStop& from = *(to - 1);
    return Lerp(from.color, to->color, InverseLerp(from.time, to->time, time));
}

}  // namespace Engine
