#pragma once

#include "content/world/Shapes.h"

namespace Content {

/// Makes the part a colour gate, which stands across the road at `x`. It is open at the top, for a stack of any height.
void AddGate(SceneObject& part, float x);

}  // namespace Content
