#pragma once

#include "content/sound/Track.h"

/// The effects and the music are played on the same few instruments, all in C major, so they sound well together.
namespace Content::Instruments {

inline constexpr Timbre kMarimba{{{{1, 1, 0.22}, {4, 0.16, 0.045}, {2, 0.08, 0.12}}}, 0.004, 0.08};
inline constexpr Timbre kBell{{{{1, 1, 0.35}, {2, 0.22, 0.16}, {3, 0.07, 0.08}}}, 0.003, 0.15};
inline constexpr Timbre kBubble{{{{1, 1, 0.045}, {2, 0.3, 0.025}, {3, 0.1, 0.012}}}, 0.004, 0.04};
inline constexpr Timbre kWoodBlock{{{{1, 1, 0.012}, {1.6, 0.45, 0.008}, {2.7, 0.2, 0.004}}}, 0.0015, 0.02};
/// Its overtones carry the line on a speaker too small for the note itself.
inline constexpr Timbre kBass{{{{1, 1, 0.5}, {2, 0.5, 0.3}, {3, 0.18, 0.15}}}, 0.012, 0.1};
/// Two waves a hair apart, which drift against each other like a section of strings.
inline constexpr Timbre kPad{{{{1, 1, 4}, {1.004, 0.45, 4}, {2, 0.15, 2}}}, 0.35, 0.6};

}  // namespace Content::Instruments
