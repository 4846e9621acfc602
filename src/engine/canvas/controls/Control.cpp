/*
 * Answers whether a control may respond now: one enabled group that is not interactable, on its
 * object or an ancestor, vetoes it.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"

namespace Engine {

bool Control::AcceptsInput() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace Engine
