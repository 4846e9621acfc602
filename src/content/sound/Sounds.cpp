#include "content/sound/Sounds.h"

#include <string>

#include "content/sound/Instruments.h"
#include "content/sound/Music.h"
#include "engine/assets/Resources.h"
#include "engine/media/AudioClip.h"

namespace Content {

namespace {

using namespace Instruments;

/// Heard several times a second, so it is the shortest and roundest of the tuned sounds.
void WriteCollectBlock(Track& track) {
    track.Add(kBubble, {0, 0.12, 72});
    track.Add(kBubble, {0.03, 0.13, 79, 0.7f});
}

void WriteCollectCoin(Track& track) {
    track.Add(kBell, {0, 0.2, 86, 0.7f});
    track.Add(kBell, {0.07, 0.38, 91});
}

void WriteClick(Track& track) {
    track.Add(kWoodBlock, {0, 0.06, 81});
}

void WriteLevelStart(Track& track) {
    track.Add(kMarimba, {0, 0.3, 67, 0.7f});
    track.Add(kMarimba, {0.08, 0.3, 72, 0.8f});
    track.Add(kMarimba, {0.16, 0.5, 79});
    track.Add(kBell, {0.16, 0.5, 84, 0.3f});
}

/// A run up the chord, and the chord left ringing.
void WriteLevelComplete(Track& track) {
    double start = 0;
    for (int key : {67, 72, 76, 79}) {
        track.Add(kMarimba, {start, 0.45, key});
        start += 0.11;
    }
    track.Add(kBass, {start, 0.9, 48, 0.5f});
    for (int key : {76, 79, 84}) {
        track.Add(kBell, {start, 1.2, key, 0.55f});
        start += 0.02;
    }
    track.Add(kBell, {0.72, 0.9, 88, 0.25f});
    track.Add(kBell, {0.84, 0.85, 91, 0.18f});
}

struct Piece {
    const char* name;
    double seconds;
    /// Low enough for the music and a handful of effects to sound at once without clipping.
    float peak;
    void (*write)(Track& track);
};

constexpr Piece kPieces[] = {
    {"collect_block", 0.16, 0.25f, WriteCollectBlock},
    {"collect_coin", 0.45, 0.2f, WriteCollectCoin},
    {"Click", 0.06, 0.3f, WriteClick},
    {"level_start", 0.66, 0.35f, WriteLevelStart},
    {"level_complete", 1.7, 0.45f, WriteLevelComplete},
    {"Menu Background", kMusicSeconds, 0.15f, WriteMusic},
};

}  // namespace

void AddSounds() {
    for (const Piece& piece : kPieces) {
        Engine::Resources::AddAsset(std::string("Sounds/") + piece.name, [&piece] {
            return std::make_shared<Engine::AudioClip>(piece.seconds, [&piece](std::span<float> samples) {
                Track track(samples);
                piece.write(track);
                track.Normalise(piece.peak);
            });
        });
    }
}

}  // namespace Content
