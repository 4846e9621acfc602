/*
 * Makes canvases, fits them to the screen and signs them up with the `CanvasSystem` while they are
 * enabled. `FitToScreen` leaves nested and world canvases as they are. The scaler keeps no result:
 * it works out a factor from the current screen, and `FitToScreen` asks for it anew at each call.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Screen.h"

namespace Engine {

Canvas& Canvas::Create(std::string name, Transform* parent, CanvasMode mode) {
    SceneObject& object = SceneObject::Create<RectTransform>(std::move(name), parent);
    Canvas& canvas = object.AddComponent<Canvas>([&](Canvas& added) { added.mode = mode; });
    object.AddComponent<CanvasScaler>();
    return canvas;
}

Canvas& Canvas::CreateInWorld(std::string name, Transform* parent, Vec2 size, float unitsPerMetre) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent).Place(Alignment::Center, {}, size);
    // At 100 units per metre the scale is 0.01, so a canvas 200 units wide spans 2 metres under an
    // unscaled parent.
    rect.SetLocalScale(Vec3(1 / unitsPerMetre));
    return rect.Owner().AddComponent<Canvas>([](Canvas& added) { added.mode = CanvasMode::World; });
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Rect Canvas::PixelRect() const {
    return {{}, Screen::Size()};
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || !IsRoot()) return;
    const auto* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->PixelsPerUnit() : 1;
    RectTransform& rect = GetRectTransform();
    rect.SetLocalScale(Vec3(scale));
    rect.SetSize(Screen::Size() / scale);
    // Puts the pivot at its own fraction of the screen, so that the lower left corner falls on
    // pixel (0, 0).
    rect.SetPosition(Vec3(Screen::Size() * rect.Pivot(), 0));
}

void Canvas::OnEnable() {
    CanvasElement::OnEnable();
    GetRectTransform().InvalidateLayout();
    RunState<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    CanvasElement::OnDisable();
    RunState<CanvasSystem>().Remove(*this);
}

float CanvasScaler::PixelsPerUnit() const {
    const Vec2 ratio = Screen::Size() / glm::max(referenceSize, 1.0f);
    // On a screen of 720 by 1600 with a reference of 1080 by 1920, the ratios are 0.667 and 0.833.
    // The smaller one makes the canvas 1080 by 2400 units.
    return std::min(ratio.x, ratio.y);
}

void CanvasScaler::OnEnable() {
    // At once, so that what is placed on the canvas in the same frame finds its final size.
    if (auto* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine
