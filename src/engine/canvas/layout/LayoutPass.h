#pragma once

#include <cstdint>

#include "engine/canvas/RectTransform.h"

namespace Engine {

/// How much layout this run has done, for whoever wants to know that it is little; a `RunState`.
struct LayoutCounts {
    std::int64_t rects = 0;
    std::int64_t texts = 0;
};

/// Settles the sizes and places that `LayoutItem` and `StackLayout` decide: all widths, then all heights, each measured
/// from the leaves up and handed out from the root down. It enters only the branches in which something changed.
class LayoutPass {
public:
    /// The engine does this for every canvas before drawing. Call it to read a size sooner.
    static void Run(RectTransform& root);

private:
    static void Measure(RectTransform& rect, Axis axis);
    static void Arrange(RectTransform& rect, Axis axis);
};

}  // namespace Engine
