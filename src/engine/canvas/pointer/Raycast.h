#pragma once

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// The front-most object of the user interface that stops the pointer at a point of the screen, or null. While the app
/// is paused only the phone's own surface counts.
SceneObject* RaycastCanvases(Vec2 screenPoint);

}  // namespace Engine
