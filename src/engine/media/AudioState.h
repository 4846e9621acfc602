#pragma once

#include <optional>

#include "base/events/Event.h"
#include "engine/media/Speaker.h"

namespace Engine {

/// What `Audio` and the sources share.
struct AudioState : Tracked {
    std::optional<Speaker> speaker;
    Event<Playback> played;
};

}  // namespace Engine
