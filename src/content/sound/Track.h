#pragma once

#include <array>
#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace Content {

/// An instrument: a few sine waves, each dying away at its own pace.
struct Timbre {
    struct Partial {
        /// Its frequency, as a multiple of the note's.
        double ratio = 1;
        double gain = 0;
        /// The seconds in which it falls to about a third.
        double decay = 1;
    };

    std::array<Partial, 3> partials;
    /// The seconds over which a note swells from silence, and those in which it fades back to it at its end.
    double attack;
    double release;
};

struct Note {
    /// In seconds. The length includes the release.
    double start;
    double length;
    /// In semitones: 60 is middle C.
    int key;
    float gain = 1;
};

/// Mixes notes into samples that it does not own. A note starts and ends in silence, and one that runs past the end
/// goes on at the beginning, so whatever is written here loops without a seam.
class Track {
public:
    explicit Track(std::span<float> samples) : samples_(samples) {}

    /// The timbre must outlive the track.
    void Add(const Timbre& timbre, const Note& note);

    /// Scales everything so that the loudest sample is `peak`.
    void Normalise(float peak);

private:
    std::span<float> samples_;
    /// Music repeats its notes, and copying one costs far less than synthesising it.
    std::map<std::tuple<const Timbre*, int, double>, std::vector<float>> tones_;
};

}  // namespace Content
