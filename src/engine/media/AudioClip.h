#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// A mono sound made by code. It keeps the recipe, not the samples: a run without a sound device never makes them.
class AudioClip final : public Asset {
public:
    static constexpr int kSampleRate = 44100;

    /// Fills samples that start as silence with values from -1 to 1, the same ones every time.
    using Recipe = std::function<void(std::span<float> samples)>;

    /// Silence when there is no recipe. Throws `ArgumentOutOfRangeError` unless it lasts from a sample to ten minutes.
    explicit AudioClip(double seconds, Recipe recipe = {});

    double Seconds() const { return static_cast<double>(sampleCount_) / kSampleRate; }

    /// The samples as they sound when played `pitch` times as fast, which must be positive.
    std::vector<float> Render(float pitch = 1) const;

private:
    std::size_t sampleCount_;
    Recipe recipe_;
};

}  // namespace Engine
