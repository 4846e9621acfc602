#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Turns each frame's input into the events of PointerHandlers.h.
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

    PointerEvent event_;
    bool wasPaused_ = false;
    Ref<SceneObject> hovered_;

    /// Who has a claim on the present press.
    Ref<SceneObject> pressed_;
    Ref<SceneObject> clickable_;
    Ref<SceneObject> draggable_;
    bool dragging_ = false;
};

}  // namespace Engine
