#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/canvas/drawing/CanvasDrawing.h"
#include "engine/canvas/layout/LayoutPass.h"

namespace Engine {

CanvasSystem::CanvasSystem() {
    ConnectCanvasDrawing();
}

std::span<Canvas* const> CanvasSystem::ScreenRoots() {
    const auto depth = [](const Canvas* canvas) { return std::pair(canvas->mode, canvas->sortingOrder); };
    screenRoots_.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->mode == CanvasMode::World || !canvas->IsRoot()) continue;
        screenRoots_.insert(std::ranges::upper_bound(screenRoots_, depth(canvas), {}, depth), canvas);
    }
    return screenRoots_;
}

void CanvasSystem::OnLayout() {
    for (Canvas* canvas : canvases_) {
        canvas->FitToScreen();
        RectTransform& rect = canvas->GetRectTransform();
        if (rect.NeedsLayout() && canvas->IsRoot()) LayoutPass::Run(rect);
    }
}

}  // namespace Engine
