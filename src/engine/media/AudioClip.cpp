/*
 * Makes a clip's samples on demand: the recipe fills a silent buffer, which is then resampled if
 * the pitch is not 1. Nothing is cached here, so each call to `Render` runs the recipe again.
 */
#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "base/errors/Error.h"

namespace Engine {

namespace {

std::size_t SampleCount(double seconds) {
    const double count = std::round(seconds * AudioClip::kSampleRate);
    // The negation also refuses NaN, before the cast to an integer.
    if (!(count >= 1 && seconds <= 600)) throw ArgumentOutOfRangeError("A sound lasts from a sample to ten minutes");
    return static_cast<std::size_t>(count);
}

}  // namespace

AudioClip::AudioClip(double seconds, Recipe recipe) : sampleCount_(SampleCount(seconds)), recipe_(std::move(recipe)) {}

std::vector<float> AudioClip::Render(float pitch) const {
    std::vector<float> samples(sampleCount_);
    if (recipe_) recipe_(samples);
    if (pitch == 1) return samples;

    // The mixer knows no pitch. The last sample blends into the first, so that a loop keeps its clean seam.
    std::vector<float> pitched(std::max(1L, std::lround(samples.size() / static_cast<double>(pitch))));
    // Taken from the rounded length, not from `pitch`, so that positions stay inside the buffer:
    // 100 samples at pitch 3 give 33, with a step of 3.03.
    const double step = static_cast<double>(samples.size()) / pitched.size();
    for (std::size_t i = 0; i < pitched.size(); ++i) {
        const double position = i * step;
        const auto before = static_cast<std::size_t>(position);
        pitched[i] =
            std::lerp(samples[before], samples[(before + 1) % samples.size()], static_cast<float>(position - before));
    }
    return pitched;
}

}  // namespace Engine
