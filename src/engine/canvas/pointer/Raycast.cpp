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

}  // namespace

SceneObject* RaycastCanvases(Vec2 screenPoint) {
    const auto reachable = [&](const InheritedLook& look) {
        return look.blocksRaycasts && (!look.clip || look.clip->Contains(screenPoint));
    };
    SceneObject* hit = nullptr;
    for (const Canvas* canvas : RunState<CanvasSystem>().ScreenRoots()) {
        if (Application::IsPaused() && canvas->mode != CanvasMode::Phone) continue;
        WalkCanvas(canvas->Owner(), {}, reachable, [&](const CanvasElement& element, const InheritedLook&) {
            if (element.CatchesPointer() && Covers(element.GetRectTransform(), screenPoint)) hit = &element.Owner();
        });
    }
    return hit;
}

}  // namespace Engine
