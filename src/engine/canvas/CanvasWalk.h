#pragma once

#include <optional>

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Adds what the object's own elements do to `look`. False when it is inactive or has a canvas that is switched off.
bool Inherit(const SceneObject& object, InheritedLook& look);

/// The look that an object ends up with; none when it is on no canvas, or hidden as above by itself or an ancestor.
std::optional<InheritedLook> LookOf(const SceneObject& object);

/// Calls `visit(element, look)` for the enabled elements of a tree, in drawing order. It leaves out the branches for
/// which `matters(look)` is false. Neither may change the hierarchy.
template <class Filter, class Visitor>
void WalkCanvas(const SceneObject& object, InheritedLook look, const Filter& matters, const Visitor& visit) {
    if (!Inherit(object, look) || !matters(look)) return;
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<CanvasElement*>(component.get());
        if (element && element->Enabled()) visit(*element, look);
    }
    for (const Transform* child : object.GetTransform().Children()) WalkCanvas(child->Owner(), look, matters, visit);
}

}  // namespace Engine
