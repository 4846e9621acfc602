/*
 * Fits the window area to the screen's safe area and makes, on first use, the two containers in
 * which windows are animated. Both become children of the safe area, or of the canvas when there
 * is none, and are kept for reuse.
 */
#include "ui/windows/RootCanvas.h"

#include "core/helpers/ExtentionMethods.h"
#include "engine/input/Screen.h"

namespace VantorFramework::Windows {

// Members are built in the order of their declaration, so `rectTransform` must stay declared
// before the group that is added to its object.
RootCanvas::Container::Container(std::string name, Transform& parent)
    : rectTransform(RectTransform::Create(std::move(name), &parent)),
      canvasGroup(rectTransform->Owner().AddComponent<CanvasGroup>()) {}

const RootCanvas::Container& RootCanvas::ShowContainer() {
    if (!showContainer_) showContainer_.emplace("showContainer", GetRectTransform());
    return *showContainer_;
}

const RootCanvas::Container& RootCanvas::HideContainer() {
    if (!hideContainer_) {
        hideContainer_.emplace("hideContainer", GetRectTransform());
        // The second half of a double tap must not answer or close anything more.
        hideContainer_->canvasGroup->interactable = false;
    }
    return *hideContainer_;
}

void RootCanvas::ApplySafeArea() {
    if (!safeAreaRect) return;
    const Rect area = Screen::SafeArea();
    for (const float value : {area.min.x, area.min.y, area.size.x, area.size.y}) {
        // One invalid number leaves the anchors as they were.
        if (!ExtentionMethods::IsValid(value)) return;
    }
    const Vec2 whole = GetCanvas().PixelRect().size;
    // Anchors are fractions of the canvas: on 1000 by 2000 pixels, an area from (0, 100) to (1000,
    // 1900) gives (0, 0.05) and (1, 0.95).
    safeAreaRect->SetAnchors(area.min / whole, area.Max() / whole);
}

}  // namespace VantorFramework::Windows
