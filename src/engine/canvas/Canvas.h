#pragma once

#include <string>

#include "engine/canvas/CanvasElement.h"

namespace Engine {

enum class CanvasMode {
    /// Covers the screen, over the world. Its world space is the screen's pixels.
    Screen,
    /// The phone's own surface: as `Screen`, but above all of those, and alone in getting the pointer during a pause.
    Phone,
    /// Stands in the scene where its transform puts it, to be read looking along its z axis, and ignores the pointer.
    /// It is culled by its own rectangle, so keep its content inside that.
    World,
};

/// The root of a piece of user interface. Disabling it hides all below it while their components go on running, and
/// that is all that a canvas inside another one does.
class Canvas final : public CanvasElement {
public:
    /// A new object with a screen or phone canvas and its scaler.
    static Canvas& Create(std::string name, Transform* parent = nullptr, CanvasMode mode = CanvasMode::Screen);
    /// A new object with a world canvas of `size` canvas units.
    static Canvas& CreateInWorld(std::string name, Transform* parent, Vec2 size, float unitsPerMetre = 100);

    CanvasMode mode = CanvasMode::Screen;
    /// Higher is drawn later. Of equal ones, the one enabled later is.
    int sortingOrder = 0;

    bool IsRoot() const;
    Rect PixelRect() const;

    /// Sizes and scales a root that is not in the world to the screen. The engine does so every frame.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBE(Canvas, (CanvasElement), mode, sortingOrder)
};

/// Scales the canvas on its object so that the reference size just fits on the screen: the canvas is as large as that
/// on one axis, and at least as large on the other. Without a scaler, a canvas unit is a pixel.
class CanvasScaler final : public Component {
public:
    Vec2 referenceSize{1080, 1920};

    float PixelsPerUnit() const;

    void OnEnable() override;

private:
    DESCRIBE(CanvasScaler, (Component), referenceSize)
};

}  // namespace Engine
