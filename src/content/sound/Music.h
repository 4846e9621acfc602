#pragma once

#include "content/sound/Track.h"

namespace Content {

inline constexpr double kMusicSeconds = 32;

/// The background loop: sixteen easy-going bars of marimba over bass and soft chords.
void WriteMusic(Track& track);

}  // namespace Content
