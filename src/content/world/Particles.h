#pragma once

#include "content/world/Shapes.h"
#include "engine/render/ParticleSystem.h"

namespace Content {

/// One upward burst of paper in all the rainbow's colours, for each `Play`.
ParticleSystem& AddConfetti(SceneObject& parent, Vec3 position, int count, float speed);
/// Motes of the system's `startColor` that rise out of a box without end.
ParticleSystem& AddSparkles(SceneObject& parent, Vec3 position, Vec3 box);

}  // namespace Content
