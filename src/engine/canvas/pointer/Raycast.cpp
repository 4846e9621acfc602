/*
 * Finds what the pointer hits by walking the canvases as they stand now. The walk yields the
 * front-most object and the picture from which it has been on show; the lookups return that object
 * as it is, or only if the recorded picture agrees. `ShownTargets::Record` walks with the same
 * tests, so the two have to change together.
 */
#include "engine/canvas/pointer/Raycast.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/runtime/Application.h"

namespace Engine {
namespace {

bool Covers(const RectTransform& rect, Vec2 point) {
    // The first test also rules out a rectangle scaled to nothing, onto whose pivot every point maps.
    return rect.ScreenRect().Contains(point) && rect.LocalRect().Contains(rect.FromScreen(point));
}

struct Hit {
    SceneObject* object = nullptr;
    std::int64_t shownFrom = 0;
};

Hit Raycast(Vec2 screenPoint) {
    const auto reachable = [&](const InheritedLook& look) {
        return look.blocksRaycasts && (!look.clip || look.clip->Contains(screenPoint));
    };
    Hit hit;
    for (const Canvas* canvas : RunState<CanvasSystem>().ScreenRoots()) {
        if (Application::IsPaused() && canvas->mode != CanvasMode::Phone) continue;
        WalkCanvas(canvas->Owner(), {}, reachable, [&](const CanvasElement& element, const InheritedLook& look) {
            if (element.CatchesPointer() && Covers(element.GetRectTransform(), screenPoint)) {
                // No early exit: the walk runs from back to front, so the last match is the
                // front-most.
                hit = {&element.Owner(), look.shownFrom};
            }
        });
    }
    return hit;
}

}  // namespace

SceneObject* RaycastCanvases(Vec2 screenPoint) {
    return Raycast(screenPoint).object;
}

SceneObject* RaycastCanvases(Vec2 screenPoint, std::int64_t madeAgainst) {
    const Hit hit = Raycast(screenPoint);
    // The record alone is not enough: an object hidden and shown again since is still the same
    // object, but its `shownFrom` is then later than the picture.
    const bool seen = hit.object && hit.shownFrom <= madeAgainst &&
                      RunState<CanvasSystem>().Shown().At(madeAgainst, screenPoint) == hit.object;
    return seen ? hit.object : nullptr;
}

bool CanvasesCatch(Vec2 screenPoint, std::int64_t madeAgainst) {
    return RaycastCanvases(screenPoint) || RunState<CanvasSystem>().Shown().At(madeAgainst, screenPoint);
}

}  // namespace Engine
