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

SceneObject* RaycastCanvases(Vec2 screenPoint, std::optional<std::int64_t> madeAgainst) {
    const auto reachable = [&](const InheritedLook& look) {
        return look.blocksRaycasts && (!look.clip || look.clip->Contains(screenPoint));
    };
    SceneObject* hit = nullptr;
    std::int64_t hitShownFrom = 0;
    for (const Canvas* canvas : RunState<CanvasSystem>().ScreenRoots()) {
        if (Application::IsPaused() && canvas->mode != CanvasMode::Phone) continue;
        WalkCanvas(canvas->Owner(), {}, reachable, [&](const CanvasElement& element, const InheritedLook& look) {
            if (!element.CatchesPointer() || !Covers(element.GetRectTransform(), screenPoint)) return;
            hit = &element.Owner();
            hitShownFrom = look.shownFrom;
        });
    }
    return madeAgainst && hitShownFrom > *madeAgainst ? nullptr : hit;
}

}  // namespace Engine
