#pragma once

#include "engine/scene/Transform.h"

namespace Content {

/// Builds the sky, light and fog of this level, and the islands, clouds and balloons around a road of any length: they
/// are few, and keep up with `viewer`.
void BuildScenery(int level, Engine::Transform& viewer);

}  // namespace Content
