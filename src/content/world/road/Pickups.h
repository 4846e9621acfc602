#pragma once

#include "content/world/Shapes.h"

/// Both take a place on the road's surface.
namespace Content {

void AddBlock(SceneObject& row, Vec3 position);
void AddCoin(SceneObject& part, Vec3 position);

}  // namespace Content
