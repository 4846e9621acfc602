/*
 * Sets the gauge from one value, keeping the old colour when no band matches.
 */
#include "game/stack/Battery.h"

void Battery::SetValue(float value) {
    sliderObject->SetActive(value > valueToShow);
    slider->SetValue(value);
    image->color = ColorPart::BandColor(colors, value).value_or(image->color);
}
