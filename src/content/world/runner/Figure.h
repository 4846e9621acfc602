#pragma once

#include "content/world/Shapes.h"

namespace Content {

/// Builds the jointed figure, standing at the origin of `skin` and facing +x, and gives its torso. The joints are
/// "Figure" (which keeps to the ground), "Hips", "Spine", "Head", and "Shoulder", "Elbow", "Thigh" and "Knee" with "L"
/// or "R" appended. A turn about z swings a limb forward, and tips the spine and the head back.
MeshRenderer& AddFigure(SceneObject& skin);

}  // namespace Content
