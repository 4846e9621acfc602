#pragma once

#include <memory>

#include "engine/media/AudioClip.h"

namespace Engine {

/// One start of a clip.
struct Playback {
    std::shared_ptr<const AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

}  // namespace Engine
