#pragma once

#include <cstdint>

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Turns each frame's input into the events of PointerHandlers.h. Each event goes only to what the player saw where
/// the pointer was, in the picture that the action behind it was made against (see `RaycastCanvases`).
class PointerRouter {
public:
    void Route();

private:
    void Press();
    void Move();
    void Release();
    /// Ends the press, and its drag, without a click.
    void Cancel();
    void Hover(SceneObject* hit);
    /// What the pointer's latest action reaches where the pointer is.
    SceneObject* Hit() const;
    /// Whether the object, if any, is still on show as it was in the picture that the press was made against.
    bool StillShown(const Ref<SceneObject>& object) const;

    PointerEvent event_;
    bool wasPaused_ = false;
    Ref<SceneObject> hovered_;

    /// Who has a claim on the present press.
    Ref<SceneObject> pressed_;
    Ref<SceneObject> clickable_;
    Ref<SceneObject> draggable_;
    std::int64_t pressPicture_ = 0;
    bool dragging_ = false;
};

}  // namespace Engine
