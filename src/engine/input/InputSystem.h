#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/RunState.h"

namespace Engine {

struct InputFrame {
    Vec2 position;
    Vec2 pressPosition;
    std::int64_t pressPicture = 0;
    /// That of the latest action that moved the pointer, pressed, let go or turned the wheel.
    std::int64_t pointerPicture = 0;
    bool wentDown = false;
    bool wentUp = false;
    bool held = false;
    Vec2 wheel;
    std::vector<Key> keysDown;
    std::vector<Input::Keystroke> keystrokes;
};

/// What stands behind `Input`: turns the queued actions into one frame's state.
class InputSystem final : public Subsystem {
public:
    const InputFrame& Current() const { return frame_; }
    std::int64_t PicturesShown() const { return pictures_; }
    /// Whether an action still waiting was made against that picture.
    bool Awaits(std::int64_t picture) const;
    void Send(Input::Action action) { queue_.push_back({std::move(action), pictures_}); }

    /// `poll` runs first in every frame, so that what it sends counts in that frame.
    void SetSource(std::function<void()> poll) { poll_ = std::move(poll); }

    void OnInput() override;
    void OnDraw() override { ++pictures_; }

private:
    /// An action with the picture that was on show when it was sent.
    struct Sent {
        Input::Action action;
        std::int64_t picture;
    };

    void Apply(const Input::PointerMove& move);
    void Apply(const Input::PointerPress& press);
    void Apply(const Input::PointerRelease& release);
    void Apply(const Input::WheelTurn& turn);
    void Apply(const Input::KeyPress& press);
    void Apply(const Input::TextEntry& entry);

    std::function<void()> poll_;
    std::deque<Sent> queue_;
    InputFrame frame_;
    std::int64_t pictures_ = 0;
    /// That of the action being applied.
    std::int64_t sentAgainst_ = 0;
};

}  // namespace Engine
