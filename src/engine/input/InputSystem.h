#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/RunState.h"

namespace Engine {

struct KeyDown {
    Key key;
    std::int64_t picture;
};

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
    std::vector<KeyDown> keysDown;
    std::vector<Input::Keystroke> keystrokes;
};

/// What stands behind `Input`: turns the queued actions into one frame's state.
class InputSystem final : public Subsystem {
public:
    const InputFrame& Current() const { return frame_; }
    std::int64_t PicturesShown() const { return pictures_; }
    /// The picture that the present frame draws, from its start to its end.
    std::int64_t Drawing() const { return drawing_; }
    /// Whether an action made against that picture is still waiting, or may still be sent (see `KeepFrom`).
    bool Awaits(std::int64_t picture) const;
    void Send(Input::Action action) { Send(std::move(action), pictures_); }
    /// A picture not yet drawn counts as the latest one.
    void Send(Input::Action action, std::int64_t picture);
    /// Says that the source may still send actions made against `picture` or a later one: a window whose events wait
    /// in its own queue for the next frame.
    void KeepFrom(std::int64_t picture) { keepFrom_ = picture; }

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
    void Apply(const Input::PointerLetGo& letGo);
    void Apply(const Input::WheelTurn& turn);
    void Apply(const Input::KeyPress& press);
    void Apply(const Input::TextEntry& entry);

    std::function<void()> poll_;
    std::deque<Sent> queue_;
    InputFrame frame_;
    std::int64_t pictures_ = 0;
    std::int64_t drawing_ = 1;
    std::optional<std::int64_t> keepFrom_;
    /// That of the action being applied.
    std::int64_t sentAgainst_ = 0;
};

}  // namespace Engine
