#pragma once

#include <vector>

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "game/Game.h"
#include "game/screens/ColorPart.h"

/// The gauge of the battery, which shows only above `valueToShow`.
class Battery final : public Component {
public:
    Ref<Slider> slider;
    /// Takes the colour of the band that the value is in.
    Ref<Image> image;
    Ref<SceneObject> sliderObject;
    float valueToShow = 0.3f;
    std::vector<ColorPart> colors;

    void SetValue(float value);

    void OnStart() override { sliderObject->SetActive(false); }

    DESCRIBE(Battery, (Component), slider, image, sliderObject, valueToShow, colors)
};
