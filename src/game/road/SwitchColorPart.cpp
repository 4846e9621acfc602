/*
 * `Colorize` keeps its pick in `color_`, and `ChangeMainColor` later hands that to the level, so
 * the gate must be coloured before it is passed.
 */
#include "game/road/SwitchColorPart.h"

#include "game/helpers/EnumerableExtensions.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"

void SwitchColorPart::OnCreate() {
    levelController_ = Utils::FindComponent<LevelController>();
}

Color SwitchColorPart::Colorize(const std::vector<Color>& colors) {
    color_ = EnumerableExtensions::GetRandomElement(colors);
    // Panel and particles each keep their own transparency.
    colorPanel->color = color_.WithAlpha(colorPanel->color.a);
    particleSystem->startColor = color_.WithAlpha(particleSystem->startColor.a);
    return color_;
}

void SwitchColorPart::ChangeMainColor() {
    levelController_->SetMainColor(color_);
}
