/*
 * Copies where pointer-catching objects were in recent pictures, so that a late action can be
 * checked against what was on screen. `Record` adds a picture, and `At` searches its list from
 * front to back. The check works only while the walk here and the one in Raycast.cpp accept the
 * same objects.
 */
#include "engine/canvas/pointer/ShownTargets.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/runtime/Application.h"

namespace Engine {

void ShownTargets::Record(std::int64_t picture, const std::function<bool(std::int64_t picture)>& wanted) {
    // Runs before the new list is made, so that the memory of a picture forgotten now can serve
    // the one being recorded.
    std::erase_if(pictures_, [&](Picture& old) {
        if (wanted(old.number)) return false;
        spare_.push_back(std::move(old.targets));
        return true;
    });
    std::vector<Target> targets;
    if (!spare_.empty()) {
        targets = std::move(spare_.back());
        spare_.pop_back();
        targets.clear();
    }
    const auto reachable = [](const InheritedLook& look) { return look.blocksRaycasts; };
    for (const Canvas* canvas : RunState<CanvasSystem>().ScreenRoots()) {
        // Kept as a flag instead of skipped here, since the pause is tested when `At` runs, not
        // when the picture is drawn.
        const bool onPhone = canvas->mode == CanvasMode::Phone;
        WalkCanvas(canvas->Owner(), {}, reachable, [&](const CanvasElement& element, const InheritedLook& look) {
            if (!element.CatchesPointer()) return;
            const RectTransform& rect = element.GetRectTransform();
            targets.push_back(
                {&element.Owner(), rect.ScreenRect(), rect.LocalRect(), rect.Matrix(), look.clip, onPhone});
        });
    }
    pictures_.push_back({picture, std::move(targets)});
}

const SceneObject* ShownTargets::At(std::int64_t picture, Vec2 screenPoint) const {
    const auto shown = std::ranges::find(pictures_, picture, &Picture::number);
    if (shown == pictures_.end()) return nullptr;
    for (const Target& target : shown->targets | std::views::reverse) {
        if (Application::IsPaused() && !target.onPhone) continue;
        if (target.clip && !target.clip->Contains(screenPoint)) continue;
        // The first test also rules out a rectangle scaled to nothing, which has no inverse.
        if (!target.screenRect.Contains(screenPoint)) continue;
        // Undoes the recorded placement, so that a rotated rectangle is tested by its own edges
        // and not by its screen bounds.
        const Vec2 local(glm::inverse(target.toScreen) * Vec4(screenPoint, 0, 1));
        if (target.localRect.Contains(local)) return target.object;
    }
    return nullptr;
}

}  // namespace Engine
