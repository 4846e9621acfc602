#pragma once

#include "content/world/Measures.h"
#include "content/world/Shapes.h"

namespace Engine {
class BezierPath;
}

namespace Content {

inline constexpr float kTileLength = 4 * kCellLength;

/// Lays this many tiles of road from `fromX` on, over a floor for blocks to land on.
void AddPavement(SceneObject& part, int tiles, float fromX = 0);
/// A solid slab whose top is the road's surface, from `fromX` on.
void AddFloor(SceneObject& part, float length, float width, float fromX = 0);
/// The runner's way down the middle, from the part's origin.
BezierPath& AddPath(SceneObject& part, float length);
/// The markers by which a part joins the one before it at its origin, and the next one at `length`.
void AddStartMarker(SceneObject& part);
void AddEndMarker(SceneObject& part, float length);

}  // namespace Content
