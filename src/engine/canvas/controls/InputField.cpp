/*
 * Edits one line of text: keystrokes read in OnFrame pass through Apply or Type into Replace,
 * which cuts, inserts and hands the result to Store. The text is kept as UTF-8 while the caret and
 * the ranges count code points, so an edit decodes and encodes again. Store updates the label
 * first and raises the event last, once text and caret agree. Moving the caret also drops the
 * selection, which is either the whole line or nothing.
 */
#include "engine/canvas/controls/InputField.h"

#include <cmath>

#include "base/text/Unicode.h"
#include "engine/canvas/drawing/Brush.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/input/Clipboard.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr double kBlinkPeriod = 1;
/// In ems.
constexpr float kCaretWidth = 0.07f;
constexpr float kSelectionAlpha = 0.25f;

std::u32string OneLine(std::string_view text) {
    std::u32string line;
    for (const RichText::Character& character : RichText::Plain(text).characters) {
        if (character.code != '\n') line += character.code;
    }
    return line;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    const std::u32string line = OneLine(text);
    // The caret is placed first: Store may raise onValueChanged, and a handler that calls SetText
    // again must have the last word on it.
    MoveCaret(line.size());
    Store(EncodeUtf8(line));
}

void InputField::Focus() {
    focused_ = true;
    focusFrame_ = Time::Frame();
    MoveCaret(Length());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    Focus();
    const RectTransform& rect = label->GetRectTransform();
    const float x = rect.FromScreen(event.position).x - rect.LocalRect().min.x;
    // A glyph counts as left once the press is past its middle: with three glyphs 10 wide and x at
    // 17, the middles 5 and 15 are passed and the caret lands at 2.
    const auto isLeft = [&](const TextLayout::Glyph& glyph) { return glyph.origin.x + glyph.advance / 2 < x; };
    MoveCaret(std::min<std::size_t>(std::ranges::count_if(label->Layout().glyphs, isLeft), Length()));
}

void InputField::OnFrame() {
    if (!focused_) return;
    if ((Input::PointerWentDown() && Time::Frame() != focusFrame_) || !AcceptsInput()) focused_ = false;
    for (const Input::Keystroke& keystroke : Input::Keystrokes()) {
        if (!focused_) break;
        if (const Key* key = std::get_if<Key>(&keystroke)) {
            Apply(*key);
        } else {
            Type(std::get<std::string>(keystroke));
        }
    }
}

void InputField::Apply(Key key) {
    // With the caret at 3 of 5, before is 2 and after is 4, so Backspace removes [2, 3) and Delete
    // [3, 4). Backspace at the start and Delete at the end get an empty range and change nothing.
    const std::size_t before = allSelected_ || caret_ == 0 ? 0 : caret_ - 1;
    const std::size_t after = allSelected_ ? Length() : std::min(caret_ + 1, Length());
    switch (key) {
        case Key::Backspace: return Replace(before, allSelected_ ? after : caret_, "");
        case Key::Delete: return Replace(allSelected_ ? before : caret_, after, "");
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(after);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(Length());
        case Key::Paste: return Type(Clipboard::Text());
        case Key::SelectAll: allSelected_ = true; return;
        case Key::Copy:
        case Key::Cut:
            if (allSelected_) Clipboard::SetText(text_);
            if (allSelected_ && key == Key::Cut) Type("");
            return;
        // Focus ends before the event, so a handler can call Focus and keep it. It gets a copy of
        // the text, which a SetText inside it does not touch.
        case Key::Enter: focused_ = false; return onSubmit.Raise(std::string(text_));
        default: return;
    }
}

void InputField::Type(std::string_view typed) {
    allSelected_ ? Replace(0, Length(), typed) : Replace(caret_, caret_, typed);
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view typed) {
    const std::u32string old = DecodeUtf8(text_);
    std::string head = EncodeUtf8(old.substr(0, begin));
    const std::string tail = EncodeUtf8(old.substr(end));

    // What stays is counted first: with a limit of 5 and "abcd" kept, one of three typed letters
    // fits. A code point above 0xFFFF takes two units and goes in whole or not at all.
    std::size_t units = Utf16Length(head) + Utf16Length(tail);
    for (const char32_t code : OneLine(typed)) {
        units += code > 0xFFFF ? 2 : 1;
        if (characterLimit > 0 && units > static_cast<std::size_t>(characterLimit)) break;
        AppendUtf8(head, code);
        ++begin;
    }
    MoveCaret(begin);
    Store(head + tail);
}

void InputField::Store(std::string text) {
    const bool changed = std::exchange(text_, text) != text;
    Show();
    if (changed) onValueChanged.Raise(text);
}

void InputField::MoveCaret(std::size_t index) {
    caret_ = index;
    allSelected_ = false;
    caretMovedAt_ = Time::Unscaled();
}

std::size_t InputField::Length() const {
    return DecodeUtf8(text_).size();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    TextStyle style = label->Style();
    style.plain = true;
    style.wrap = false;
    label->SetStyle(style);
    label->SetText(text_);
}

void InputField::Draw(Brush& brush) {
    if (!focused_ || !label) return;
    // Shown for the first half of each second since the caret last moved, so it stays solid during
    // typing: 0.3 shows, 0.7 hides, 1.2 shows again.
    if (!allSelected_ && std::fmod(Time::Unscaled() - caretMovedAt_, kBlinkPeriod) > kBlinkPeriod / 2) return;

    const TextLayout& layout = label->Layout();
    const float width = kCaretWidth * layout.fontSize;
    const Rect mark =
        allSelected_ ? layout.bounds : layout.Cell({{}, layout.PenAt(caret_) - Vec2(width / 2, 0), width});
    const RectTransform& rect = label->GetRectTransform();
    const Vec2 corner =
        GetTransform().InverseTransformPoint(rect.TransformPoint(Vec3(rect.LocalRect().min + mark.min, 0)));
    brush.DrawBox({.rect = {corner, mark.size},
                   .color = allSelected_ ? label->color.WithAlpha(kSelectionAlpha) : label->color,
                   .shape = {.cornerRadius = width}});
}

}  // namespace Engine
