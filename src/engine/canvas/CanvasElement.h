#pragma once

#include <cstdint>
#include <optional>

#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"

namespace Engine {

class Brush;

/// What an object of a canvas takes over from those above it.
struct InheritedLook {
    Color tint;
    bool greyscale = false;
    bool blocksRaycasts = true;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// The first picture (see `Input::PicturesShown`) that shows it together with every element above it, each counted
    /// from when it was last enabled.
    std::int64_t shownFrom = 0;
};

/// A component that takes part in a canvas. Its object has a `RectTransform`. Parents are drawn before their children
/// and siblings in their order; the pointer meets them the other way round.
class CanvasElement : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(Owner()); }

    /// Changes the look of its own object and of all below.
    virtual void Affect(InheritedLook&) const {}
    /// Public fields are read here, each frame: changing one needs no further call.
    virtual void Draw(Brush&) {}
    /// Whether the pointer stops inside its rectangle.
    virtual bool CatchesPointer() const { return false; }

    /// The first picture that shows it since it was last enabled. A subclass that overrides `OnEnable` calls this one.
    std::int64_t ShownFrom() const { return shownFrom_; }
    void OnEnable() override;

private:
    std::int64_t shownFrom_ = 0;

    DESCRIBE(CanvasElement, (Component))
};

}  // namespace Engine
