/*
 * Synthesises notes from decaying sine waves and mixes them into a caller's buffer that loops.
 * `Add` builds the bare tone once for a timbre, key and length, keeps it, and lays it in at the
 * note's start and gain. `Normalise` comes last, as notes added later would not be scaled.
 */
#include "content/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/media/AudioClip.h"

namespace Content {

namespace {

constexpr double kRate = Engine::AudioClip::kSampleRate;

std::size_t Samples(double seconds) {
    return std::lround(seconds * kRate);
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Key 69 is 440 Hz and 12 keys double it, so key 81 gives 880.
std::vector<float> Synthesise(const Timbre& timbre, int key, double length) {
    std::vector<float> tone(Samples(length));
    const double hertz = 440 * std::exp2((key - 69) / 12.0);

    for (const auto& [ratio, gain, decay] : timbre.partials) {
        // A dying sine wave follows from its last two samples, which spares a call of `sin` for each.
        const double step = 2 * std::numbers::pi * hertz * ratio / kRate;
        const double fall = std::exp(-1 / (decay * kRate));
        const double pull = 2 * fall * std::cos(step);
        double now = 0;
        double next = gain * fall * std::sin(step);
        // After 12 decays a partial is down to e^-12, about 1/160000 of its gain, so the rest is
        // skipped.
        for (float& sample : std::span(tone).first(std::min(tone.size(), Samples(12 * decay)))) {
            sample += static_cast<float>(now);
            const double after = pull * next - fall * fall * now;
            now = next;
            next = after;
        }
    }

    const std::size_t attack = std::min(Samples(timbre.attack), tone.size());
    const std::size_t release = std::min(Samples(timbre.release), tone.size());
    for (std::size_t i = 0; i < attack; ++i) tone[i] *= Smooth(static_cast<float>(i) / attack);
    // Counts back from the end, so the very last sample becomes 0.
    for (std::size_t i = 0; i < release; ++i) tone[tone.size() - 1 - i] *= Smooth(static_cast<float>(i) / release);
    return tone;
}

}  // namespace

void Track::Add(const Timbre& timbre, const Note& note) {
    std::vector<float>& tone = tones_[{&timbre, note.key, note.length}];
    if (tone.empty()) tone = Synthesise(timbre, note.key, note.length);

    const float gain = note.gain;
    std::span<const float> rest = tone;
    // The first stretch begins at the note's start, later ones at 0. With 10 samples, a tone of 25
    // starting at 7 is added in runs of 3, 10, 10 and 2.
    for (std::size_t at = Samples(note.start) % samples_.size(); !rest.empty(); at = 0) {
        const std::size_t count = std::min(rest.size(), samples_.size() - at);
        const float* from = rest.data();
        float* to = &samples_[at];
        for (std::size_t i = 0; i < count; ++i) to[i] += gain * from[i];
        rest = rest.subspan(count);
    }
}

void Track::Normalise(float peak) {
    float loudest = 0;
    for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // Silence has no scale: dividing by 0 would spoil every sample.
    if (loudest == 0) return;
    const float scale = peak / loudest;
    for (float& sample : samples_) sample *= scale;
}

}  // namespace Content
