#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A tint that creeps in from the edges of the screen.
struct Vignette {
    /// 0 is off, 0.3 a clear rim, and 1 reaches the middle.
    float intensity = 0;
    Color color = Color::Black();
};

/// The effects laid over the finished world, under the screen's canvases.
class PostProcessVolume final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Vignette vignette;

    DESCRIBE(PostProcessVolume, (Component), vignette)
};

}  // namespace Engine
