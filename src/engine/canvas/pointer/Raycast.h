#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// The front-most object of the user interface that stops the pointer at a point of the screen, or null. While the app
/// is paused only the phone's own surface counts.
SceneObject* RaycastCanvases(Vec2 screenPoint);

/// The same for a pointer action made against `picture`, the one on show when it was made (`Input::PointerPicture`,
/// `Input::PointerPressPicture`): the front-most object now, but only if it was the front-most one there in that
/// picture too and has been on show since. Otherwise null: the player aimed at what that picture showed, so the action
/// neither reaches something that has come up since (a new scene, a window, a screen, a price) nor passes through to
/// what a window that has closed since was covering.
SceneObject* RaycastCanvases(Vec2 screenPoint, std::int64_t madeAgainst);

/// Whether anything of the user interface stopped the pointer at the point, in that picture or now.
bool CanvasesCatch(Vec2 screenPoint, std::int64_t madeAgainst);

}  // namespace Engine
