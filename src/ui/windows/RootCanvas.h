#pragma once

#include <optional>
#include <string>

#include "core/services/windows/IRootCanvas.h"
#include "engine/canvas/CanvasGroup.h"

namespace VantorFramework::Windows {

/// The canvas that holds the windows of one `CanvasType`. Its object has a `Canvas`.
class RootCanvas final : public Component, public IRootCanvas {
public:
    /// Holds windows while they are animated, so that one scale and one opacity move them all.
    struct Container {
        Container(std::string name, Transform& parent);

        Ref<RectTransform> rectTransform;
        Ref<CanvasGroup> canvasGroup;
    };

    CanvasType type = CanvasType::Window;
    /// Optional: a child that is fitted to the screen's safe area.
    Ref<RectTransform> safeAreaRect;

    Canvas& GetCanvas() const override { return *Ref<Canvas>(GetComponent<Canvas>()); }
    /// The parent of its windows: the safe area, or without one the whole canvas.
    RectTransform& GetRectTransform() const { return safeAreaRect ? *safeAreaRect : RectTransform::Of(Owner()); }
    const Container& ShowContainer();
    const Container& HideContainer();
    void ApplySafeArea();

    void OnEnable() override { ApplySafeArea(); }

private:
    std::optional<Container> showContainer_;
    std::optional<Container> hideContainer_;

    DESCRIBE(RootCanvas, (Component), type, safeAreaRect)
};

}  // namespace VantorFramework::Windows
