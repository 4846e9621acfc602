#pragma once

#include "content/world/Shapes.h"

/// Both take a place on the road's surface.
namespace Content {

/// Blocks one lane.
void AddSpikes(SceneObject& part, Vec3 position);
/// Swings from there to `farZ` and back.
void AddSaw(SceneObject& part, Vec3 position, float farZ);

}  // namespace Content
