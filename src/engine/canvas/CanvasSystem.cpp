/*
 * Lays out the enabled canvases, sorts the screen roots and records what the pointer can meet in a
 * picture. The input system counts the pictures, and its count labels what is recorded here.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/canvas/drawing/CanvasDrawing.h"
#include "engine/canvas/layout/LayoutPass.h"
#include "engine/input/InputSystem.h"

namespace Engine {

CanvasSystem::CanvasSystem() {
    // Made first, the input counts each picture before this notes what it shows.
    RunState<InputSystem>();
    ConnectCanvasDrawing();
}

std::span<Canvas* const> CanvasSystem::ScreenRoots() {
    // The mode counts first: a phone canvas with order 0 lies above a screen canvas with order 5.
    const auto depth = [](const Canvas* canvas) { return std::pair(canvas->mode, canvas->sortingOrder); };
    screenRoots_.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->mode == CanvasMode::World || !canvas->IsRoot()) continue;
        // The upper bound comes after those of equal depth, which keeps them in the order they
        // were enabled.
        screenRoots_.insert(std::ranges::upper_bound(screenRoots_, depth(canvas), {}, depth), canvas);
    }
    return screenRoots_;
}

void CanvasSystem::OnLayout() {
    for (Canvas* canvas : canvases_) {
        // Fitting comes first, since a new screen size can itself call for a layout.
        canvas->FitToScreen();
        RectTransform& rect = canvas->GetRectTransform();
        if (rect.NeedsLayout() && canvas->IsRoot()) LayoutPass::Run(rect);
    }
}

void CanvasSystem::OnDraw() {
    const auto& input = RunState<InputSystem>();
    shown_.Record(input.PicturesShown(), [&](std::int64_t picture) { return input.Awaits(picture); });
}

}  // namespace Engine
