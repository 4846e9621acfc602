#pragma once

#include <span>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/PointerRouter.h"
#include "engine/canvas/pointer/ShownTargets.h"
#include "engine/runtime/RunState.h"

namespace Engine {

/// Knows the enabled canvases, and gives them the pointer and their layout in each frame.
class CanvasSystem final : public Subsystem {
public:
    CanvasSystem();

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// In the order they were enabled, nested ones included.
    std::span<Canvas* const> Canvases() const { return canvases_; }
    /// The roots that are not in the world, from back to front. Good until the next call.
    std::span<Canvas* const> ScreenRoots();

    /// What stopped the pointer in the pictures that waiting actions were made against.
    const ShownTargets& Shown() const { return shown_; }

    /// Lays out first what changed since the last frame, such as a scene that loaded at its end: the frame's hooks find
    /// it in place, and what a press may not reach yet (see `RaycastCanvases`) covers no more than it will when shown.
    void OnPointer() override {
        OnLayout();
        pointer_.Route();
    }
    void OnLayout() override;
    void OnDraw() override;

private:
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> screenRoots_;
    PointerRouter pointer_;
    ShownTargets shown_;
};

}  // namespace Engine
