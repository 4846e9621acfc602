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

    /// The first picture that shows it since it was last enabled, unless it was disabled and enabled again with no
    /// picture drawn between, as a list does that fills its rows afresh: to the player it never went away.
    std::int64_t ShownFrom() const { return shownFrom_; }
    /// Counts it as shown anew from the next picture on, for a change in what it shows that a press made earlier must
    /// not act on.
    void ShowAnew();

    /// A subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int64_t shownFrom_ = 0;
    /// The pictures shown when it was last disabled; none while it has never been enabled.
    std::optional<std::int64_t> hiddenAfter_;

    DESCRIBE(CanvasElement, (Component))
};

}  // namespace Engine
