#pragma once

#include <vector>

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "game/Game.h"
#include "game/screens/ColorPart.h"

/// The gauge of the force bar.
class FinishProgress final : public Component {
public:
    /// Takes the colour of the band that the value is in.
    Ref<Image> background;
    std::vector<ColorPart> parts;
    Ref<Slider> slider;

    void SetProgress(float progress);

    DESCRIBE(FinishProgress, (Component), background, parts, slider)
};
