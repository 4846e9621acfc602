/*
 * Writes the background music into a track, bar by bar, from a table of chords and tunes. Every
 * bar gets a held chord, a bass line, a ripple of short notes, a light knock and the tune with its
 * echo. The length of the music is fixed, so the number of bars in the table sets the tempo.
 */
#include "content/sound/Music.h"

#include <array>

#include "content/sound/Instruments.h"

namespace Content {

namespace {

using namespace Instruments;

constexpr int kStepsInBar = 8;

struct Chord {
    int bass;
    std::array<int, 3> keys;
};

// Keys count semitones as in MIDI, where 60 is middle C. The upper notes of all six chords stay
// between 57 and 67, so the harmony moves only a little from bar to bar.
constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kDMinor{50, {57, 62, 65}};
constexpr Chord kEMinor{40, {59, 64, 67}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAMinor{45, {57, 60, 64}};

struct Bar {
    Chord chord;
    /// A key for each quaver; 0 is a rest.
    std::array<int, kStepsInBar> tune;
};

// clang-format off
constexpr Bar kBars[] = {
    {kC,      {76,  0,  0, 79,  0,  0, 76,  0}},
    {kG,      {74,  0,  0,  0,  0,  0, 71, 74}},
    {kAMinor, {72,  0,  0, 76,  0,  0, 72,  0}},
    {kF,      {69,  0,  0,  0,  0,  0, 72, 74}},
    {kC,      {76,  0,  0, 79,  0,  0, 81,  0}},
    {kG,      {79,  0,  0, 74,  0,  0, 76,  0}},
    {kF,      {72,  0,  0, 69,  0,  0, 72,  0}},
    {kG,      {74,  0,  0,  0,  0,  0,  0,  0}},

    {kF,      {81,  0, 79,  0, 77,  0,  0, 72}},
    {kG,      {74,  0,  0, 79,  0,  0,  0,  0}},
    {kEMinor, {79,  0, 76,  0, 74,  0,  0, 71}},
    {kAMinor, {72,  0,  0, 76,  0,  0,  0,  0}},
    {kDMinor, {77,  0, 76,  0, 74,  0,  0, 69}},
    {kG,      {71,  0,  0, 74,  0,  0, 79,  0}},
    {kC,      {76,  0,  0, 72,  0,  0,  0,  0}},
    {kG,      { 0,  0,  0,  0, 67,  0, 71, 74}},
};
// clang-format on

constexpr double kBarSeconds = kMusicSeconds / std::size(kBars);
// 32 seconds over 16 bars give 2 seconds a bar and 0.25 a step.
constexpr double kStepSeconds = kBarSeconds / kStepsInBar;

void WriteBar(Track& track, const Bar& bar, double start) {
    const auto at = [start](int step) { return start + step * kStepSeconds; };
    const Chord& chord = bar.chord;

    // Held past the bar by the pad's attack, so the old chord still sounds while the next one
    // swells. In the last bar this runs beyond the end of the music, as late echoes do, and is
    // left to the Track.
    for (int key : chord.keys) track.Add(kPad, {start, kBarSeconds + kPad.attack, key, 0.09f});

    // The bass splits the eight steps into 3 + 3 + 2, and its last note is a fifth above the root.
    track.Add(kBass, {at(0), 3 * kStepSeconds, chord.bass, 0.5f});
    track.Add(kBass, {at(3), 3 * kStepSeconds, chord.bass, 0.36f});
    track.Add(kBass, {at(6), 2 * kStepSeconds, chord.bass + 7, 0.3f});

    // Indices into the chord's keys: for C the ripple goes 60, 67, 64, 67, twice a bar.
    constexpr int kRipple[kStepsInBar] = {0, 2, 1, 2, 0, 2, 1, 2};
    for (int step = 0; step < kStepsInBar; ++step) {
        const bool onBeat = step % 2 == 0;
        track.Add(kBubble, {at(step), kStepSeconds, chord.keys[kRipple[step]], onBeat ? 0.16f : 0.24f});
        // Steps 2 and 6, the second and fourth beats of the bar.
        if (step % 4 == 2) track.Add(kWoodBlock, {at(step), 0.06, 84, 0.08f});

        if (const int key = bar.tune[step]) {
            track.Add(kMarimba, {at(step), 0.9, key, 0.55f});
            // Three steps are 0.75 seconds, so the echo of a note on step 7 falls on step 2 of the
            // next bar.
            track.Add(kMarimba, {at(step + 3), 0.9, key, 0.08f});  // An echo, for a sense of room.
        }
    }
}

}  // namespace

void WriteMusic(Track& track) {
    for (std::size_t i = 0; i < std::size(kBars); ++i) WriteBar(track, kBars[i], i * kBarSeconds);
}

}  // namespace Content
