#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// The front-most object of the user interface that stops the pointer at a point of the screen, or null. While the app
/// is paused only the phone's own surface counts.
///
/// With `madeAgainst`, the picture that was on show when a press was made (`Input::PointerPressPicture`), an object
/// that was not yet shown in it gives null: the press was aimed at what was there before, and whatever came since, be
/// it a new scene, a window or a screen, has not been seen. It does not pass through to what lies below either.
SceneObject* RaycastCanvases(Vec2 screenPoint, std::optional<std::int64_t> madeAgainst = {});

}  // namespace Engine
