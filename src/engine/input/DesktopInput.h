#pragma once

#include <cstdint>
#include <optional>

#include "engine/Engine.h"

union SDL_Event;

namespace Engine {

/// Turns a window's mouse, touch and keyboard events into `Input` actions, and connects the desktop's clipboard.
class DesktopInput {
public:
    DesktopInput();

    /// Events of other kinds are ignored.
    void Translate(const SDL_Event& event);

    /// Ends a press whose release the window will not see.
    void LetGo();

private:
    void TranslateTouch(const SDL_Event& event);

    /// The finger that is the pointer. Others are ignored until it lifts.
    std::optional<std::int64_t> finger_;
};

}  // namespace Engine
