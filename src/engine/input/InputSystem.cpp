/*
 * Queues actions and applies them once per frame, in the order they were sent, to build the state
 * that `Input` reads. `OnInput` polls the source, starts a new frame and works through the queue
 * until a pointer action has to wait. `OnDraw` then counts the picture, which later actions are
 * marked with by default.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Engine {

void InputSystem::OnInput() {
    drawing_ = pictures_ + 1;
    if (poll_) poll_();

    // Position, press and `held` carry over; the flags for going down and up, the wheel and the
    // keys start afresh.
    frame_ = {.position = frame_.position,
              .pressPosition = frame_.pressPosition,
              .pressPicture = frame_.pressPicture,
              .pointerPicture = frame_.pointerPicture,
              .held = frame_.held};
    for (; !queue_.empty(); queue_.pop_front()) {
        const auto& [action, picture] = queue_.front();
        // The frame of a release keeps the place where it happened.
        const bool movesPointer =
            std::holds_alternative<Input::PointerPress>(action) || std::holds_alternative<Input::PointerMove>(action);
        // Press, release, press, release in one batch takes two frames: the second press stops the
        // loop before it is popped, and stays queued with all behind it.
        if (frame_.wentUp && movesPointer) break;
        sentAgainst_ = picture;
        if (!std::holds_alternative<Input::KeyPress>(action) && !std::holds_alternative<Input::TextEntry>(action)) {
            frame_.pointerPicture = picture;
        }
        std::visit([this](const auto& known) { Apply(known); }, action);
    }
}

void InputSystem::Send(Input::Action action, std::int64_t picture) {
    queue_.push_back({std::move(action), std::min(picture, pictures_)});
}

bool InputSystem::Awaits(std::int64_t picture) const {
    return (keepFrom_ && picture >= *keepFrom_) || std::ranges::find(queue_, picture, &Sent::picture) != queue_.end();
}

void InputSystem::Apply(const Input::PointerMove& move) {
    frame_.position = move.position;
}

void InputSystem::Apply(const Input::PointerPress& press) {
    // A second press while one is held changes nothing, so `pressPosition` stays with the first.
    if (frame_.held) return;
    frame_.position = frame_.pressPosition = press.position;
    frame_.pressPicture = sentAgainst_;
    frame_.wentDown = frame_.held = true;
}

void InputSystem::Apply(const Input::PointerRelease& release) {
    if (!frame_.held) return;
    frame_.position = release.position;
    frame_.wentUp = true;
    frame_.held = false;
}

void InputSystem::Apply(const Input::PointerLetGo&) {
    // Without a held press, this does nothing.
    Apply(Input::PointerRelease{frame_.position});
}

void InputSystem::Apply(const Input::WheelTurn& turn) {
    frame_.wheel += turn.notches;
}

void InputSystem::Apply(const Input::KeyPress& press) {
    if (!press.isRepeat) frame_.keysDown.push_back({press.key, sentAgainst_});
    frame_.keystrokes.emplace_back(press.key);
}

void InputSystem::Apply(const Input::TextEntry& entry) {
    frame_.keystrokes.emplace_back(entry.text);
}

}  // namespace Engine
