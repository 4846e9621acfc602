#pragma once

#include <vector>

#include "engine/canvas/graphics/Image.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

class LevelController;

/// A colour gate. It sits on the root of its road part, together with the trigger that the runner passes.
class SwitchColorPart final : public Component {
public:
    Ref<Image> colorPanel;
    Ref<ParticleSystem> particleSystem;

    /// Picks the gate's colour among these, shows it and gives it back.
    Color Colorize(const std::vector<Color>& colors);
    /// Makes it the colour to collect.
    void ChangeMainColor();

    void OnCreate() override;

private:
    Ref<LevelController> levelController_;
    Color color_;

    DESCRIBE(SwitchColorPart, (Component), colorPanel, particleSystem)
};
