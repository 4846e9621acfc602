/*
 * Works out how an object looks by passing one look along its ancestors and changing it in place.
 * `LookOf` climbs to the top first and applies the steps on the way down, in the same order as
 * `WalkCanvas`.
 */
#include "engine/canvas/CanvasWalk.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"

namespace Engine {
namespace {

bool InheritFromRoot(const SceneObject& object, InheritedLook& look) {
    return (!object.Parent() || InheritFromRoot(*object.Parent(), look)) && Inherit(object, look);
}

}  // namespace

bool Inherit(const SceneObject& object, InheritedLook& look) {
    // After a false result `look` may be half changed, so callers drop it.
    if (!object.ActiveSelf()) return false;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            // Other disabled components are merely skipped, but a disabled canvas hides the whole
            // branch.
            if (dynamic_cast<const Canvas*>(component.get())) return false;
        } else if (const auto* element = dynamic_cast<const CanvasElement*>(component.get())) {
            element->Affect(look);
            look.shownFrom = std::max(look.shownFrom, element->ShownFrom());
        }
    }
    return true;
}

std::optional<InheritedLook> LookOf(const SceneObject& object) {
    InheritedLook look;
    if (object.IsTemplate() || !object.GetComponentInParent<Canvas>() || !InheritFromRoot(object, look)) return {};
    return look;
}

}  // namespace Engine
