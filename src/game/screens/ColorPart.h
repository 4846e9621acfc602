#pragma once

#include <optional>
#include <span>

#include "engine/math/Color.h"

/// A band of a gauge: its colour for the values above `StartValue`, up to and including `EndValue`.
struct ColorPart {
    Engine::Color Color;
    float StartValue = 0;
    float EndValue = 0;

    /// The colour of the last band that holds `value`.
    static std::optional<Engine::Color> BandColor(std::span<const ColorPart> bands, float value) {
        std::optional<Engine::Color> found;
        for (const ColorPart& band : bands) {
            if (band.StartValue < value && value <= band.EndValue) found = band.Color;
        }
        return found;
    }

    DESCRIBE(ColorPart, (), Color, StartValue, EndValue)
};
