/*
 * Turns the screen's safe area into anchor fractions, and writes them only when they differ from
 * the present ones.
 */
#include "engine/canvas/layout/SafeArea.h"

#include "engine/input/Screen.h"

namespace Engine {

void SafeArea::OnFrame() {
    const Rect area = Screen::SafeArea();
    const Vec2 min = area.min / Screen::Size();
    const Vec2 max = area.Max() / Screen::Size();
    RectTransform& rect = RectTransform::Of(Owner());
    if (min != rect.AnchorMin() || max != rect.AnchorMax()) rect.SetAnchors(min, max);
}

}  // namespace Engine
