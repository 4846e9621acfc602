#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/input/Input.h"

namespace Engine {

/// One line of text that the player edits. A tap gives it the keyboard; Enter or a tap elsewhere takes that away.
class InputField final : public Control, public IPointerDownHandler {
public:
    /// Shows the text, with no tags understood and no wrapping. Give its style a `minSize` if a long one may not fit.
    Ref<Text> label;
    /// Optional: active while there is no text.
    Ref<SceneObject> placeholder;
    /// Typing and pasting stop at this many UTF-16 code units; 0 for no limit.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    /// Raised by Enter.
    Event<std::string> onSubmit;

    const std::string& GetText() const { return text_; }
    /// Drops line breaks and other control characters, but is not held to the limit.
    void SetText(std::string_view text);

    bool IsFocused() const { return focused_; }
    /// Gives it the keyboard, with the caret at the end.
    void Focus();

    void OnStart() override { Show(); }
    void OnFrame() override;
    void OnDisable() override {
        Control::OnDisable();
        focused_ = false;
    }
    void OnPointerDown(const PointerEvent& event) override;
    void Draw(Brush& brush) override;

private:
    void Apply(Key key);
    /// Replaces the code points from `begin` up to `end` with as much of `typed` as the limit allows.
    void Replace(std::size_t begin, std::size_t end, std::string_view typed);
    void Type(std::string_view typed);
    void Store(std::string text);
    void MoveCaret(std::size_t index);
    std::size_t Length() const;
    void Show();

    std::string text_;
    bool focused_ = false;
    /// The press that is seen in the frame of the focusing is the one that caused it.
    std::int64_t focusFrame_ = 0;
    /// In code points.
    std::size_t caret_ = 0;
    bool allSelected_ = false;
    double caretMovedAt_ = 0;

    DESCRIBE(InputField, (Control), label, placeholder, characterLimit, onValueChanged, onSubmit, text_)
};

}  // namespace Engine
