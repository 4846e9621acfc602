#pragma once

#include <cstdint>
#include <optional>

#include "engine/Engine.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace Engine {

/// Turns a window's mouse, touch and keyboard events into `Input` actions, and connects the desktop's clipboard. Main
/// thread only; SDL's event queue must be running.
///
/// Each action counts as made against the picture on show when the window system handed over its event. The window
/// reads its events only at the start of a frame, long after some of them came, so `Shown` notes in the event queue
/// itself where each buffer swap completed: what came before that note was made against the picture before.
class DesktopInput {
public:
    DesktopInput();

    /// Events of other kinds are ignored.
    void Translate(const SDL_Event& event);

    /// Right after the buffer swap that put the frame's picture on the screen.
    void Shown();

    /// Ends a press whose release the window will not see, as the events before this leave the pointer.
    void LetGo();

private:
    void TranslateTouch(const SDL_Event& event);
    void Send(Input::Action action) const;

    /// The finger that is the pointer. Others are ignored until it lifts.
    std::optional<std::int64_t> finger_;
    /// The event type of the notes of `Shown`.
    std::uint32_t shownEvent_;
    /// The picture on show when the event being translated came.
    std::int64_t onShow_ = 0;
};

}  // namespace Engine
