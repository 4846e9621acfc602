/*
 * Translates SDL events into `Input` actions, each marked with the picture it was made against.
 * `Shown` pushes a note into SDL's own queue after a swap; when `Translate` meets that note, it
 * moves `onShow_` on, and `Send` stamps that number on the actions that follow. Events must
 * therefore be translated in queue order. One finger at a time takes over as the pointer, and the
 * mouse's motion and button are ignored until it lifts.
 */
#include "engine/input/DesktopInput.h"

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace Engine {
namespace {

std::string ReadClipboard() {
    // SDL hands over ownership of the text, which `SDL_free` must release.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

Vec2 FromWindowPoints(int x, int y) {
    // SDL counts y from the top, in points: at density 2 and height 960, y = 100 becomes 760.
    return {x * Screen::Density(), Screen::Height() - y * Screen::Density()};
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    if (key.mod & KMOD_CTRL) {
        // On a layout without Latin letters, the shortcuts stay where a Latin one has them.
        const bool isLatin = key.sym < 128;
        // The key's place is counted from the A key: a Cyrillic letter on the C key is two further
        // on and gives Copy. Without a match the switch below still runs, so Ctrl+Left stays Left.
        switch (isLatin ? key.sym : SDLK_a + (key.scancode - SDL_SCANCODE_A)) {
            case SDLK_a: return Key::SelectAll;
            case SDLK_c: return Key::Copy;
            case SDLK_x: return Key::Cut;
            case SDLK_v: return Key::Paste;
        }
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_a: return Key::A;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopInput::DesktopInput() : shownEvent_(SDL_RegisterEvents(1)) {
    // Otherwise SDL would also report a touch as mouse events, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Clipboard::Connect({ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
}

void DesktopInput::Send(Input::Action action) const {
    Input::Send(std::move(action), onShow_);
}

void DesktopInput::Shown() {
    // What the window system holds by now came while the picture before was on show.
    SDL_PumpEvents();
    SDL_Event note{};
    note.type = shownEvent_;
    static_assert(sizeof(std::intptr_t) >= sizeof(std::int64_t));
    // The number itself travels in the pointer field, so there is nothing to free. `Drawing` holds
    // until the next `OnInput`, so it does not matter whether `OnDraw` has counted this picture
    // yet.
    note.user.data1 = reinterpret_cast<void*>(static_cast<std::intptr_t>(RunState<InputSystem>().Drawing()));
    SDL_PushEvent(&note);
}

void DesktopInput::Translate(const SDL_Event& event) {
    if (event.type == shownEvent_) {
        onShow_ = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(event.user.data1));
        // Whatever is still behind the note was made against this picture or a later one.
        RunState<InputSystem>().KeepFrom(onShow_);
        return;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (!finger_) Send(Input::PointerMove{FromWindowPoints(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && !finger_) {
                const Vec2 position = FromWindowPoints(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    Send(Input::PointerPress{position});
                } else {
                    Send(Input::PointerRelease{position});
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateTouch(event);
        case SDL_MOUSEWHEEL: return Send(Input::WheelTurn{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_TEXTINPUT: return Send(Input::TextEntry{event.text.text});
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym)) Send(Input::KeyPress{*key, event.key.repeat != 0});
            break;
    }
}

void DesktopInput::TranslateTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Touches come as fractions from the top left: (0.25, 0.1) on 540x960 becomes (135, 864).
    const Vec2 position = Vec2(touch.x, 1 - touch.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = touch.fingerId;
        Send(Input::PointerPress{position});
    } else if (event.type == SDL_FINGERMOTION && finger_ == touch.fingerId) {
        Send(Input::PointerMove{position});
    } else if (event.type == SDL_FINGERUP && finger_ == touch.fingerId) {
        finger_.reset();
        Send(Input::PointerRelease{position});
    }
}

void DesktopInput::LetGo() {
    // Without this, the lost finger would go on keeping the mouse and other fingers out.
    finger_.reset();
    Send(Input::PointerLetGo{});
}

}  // namespace Engine
