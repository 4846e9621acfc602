/*
 * Turns marked-up text into a flat list of characters that each carry their full look, plus a list
 * of link targets. `Parse` cuts the text at each closing bracket and hands the pieces to a
 * `Builder`, whose state is the sum of the tags now open. A tag it refuses goes back in as plain
 * text, so the reader sees it as written.
 */
#include "engine/canvas/text/RichText.h"

#include <charconv>
#include <utility>

#include "base/text/Unicode.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"green", 0x00FF00}, {"grey", 0x808080},  {"orange", 0xFF8000},
    {"purple", 0xA020F0}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFEB04}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    std::uint32_t value = 0;
    // Refuses text with anything but hex digits. A number too long for 32 bits is read to its end
    // as well, and then fails on its size.
    if (std::from_chars(text.begin(), text.end(), value, 16).ptr != text.end()) return {};
    switch (text.size()) {
        // Spreads the three digits out and doubles each: F80 becomes 0F0800, and times 0x11 that
        // is FF8800.
        case 3: return Color::Hex(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
        case 6: return Color::Hex(value);
        // The last two digits are the opacity: 80 gives 128 / 255, about a half.
        case 8: return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
        default: return {};
    }
}

std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quotation mark from counting as both ends.
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Builder {
public:
    void AddText(std::string_view text) {
        RichText::Character look{
            .bold = bold_ > 0, .underlined = underlined_ > 0 || link_ != RichText::kNoLink, .color = {}, .link = link_};
        if (!colors_.empty()) look.color = colors_.back();
        for (const char32_t code : DecodeUtf8(text)) {
            look.code = code == '\t' ? ' ' : code;
            const bool isControl = look.code < ' ' || (look.code >= 0x7F && look.code < 0xA0);
            // Of the control characters only the line feed gets through, so a Windows line end
            // becomes a single break.
            if (!isControl || code == '\n') result.characters.push_back(look);
        }
    }

    /// False when it is not one of ours.
    bool AddTag(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // A count, so that nested tags close one by one. It stops at 0, or a stray closing tag
            // would cancel the next opening one.
            bold_ = std::max(bold_ + (tag == "b" ? 1 : -1), 0);
        } else if (tag == "u" || tag == "/u") {
            underlined_ = std::max(underlined_ + (tag == "u" ? 1 : -1), 0);
        } else if (tag == "br") {
            AddText("\n");
        } else if (tag.starts_with("color=")) {
            const std::optional<Color> color = ParseColor(Unquote(tag.substr(6)));
            if (!color) return false;
            colors_.push_back(*color);
        } else if (tag == "/color") {
            // A stray closing tag has no effect, but it is still taken as a tag and not shown.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with("link=")) {
            // The index that the entry added next will have. Links do not nest: a second one
            // replaces the first, and one closing tag ends both.
            link_ = static_cast<int>(result.links.size());
            result.links.emplace_back(Unquote(tag.substr(5)));
        } else if (tag == "/link") {
            link_ = RichText::kNoLink;
        } else {
            return false;
        }
        return true;
    }

    RichText result;

private:
    int bold_ = 0;
    int underlined_ = 0;
    int link_ = RichText::kNoLink;
    std::vector<Color> colors_;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
    Builder builder;
    for (std::size_t close = text.find('>'); close != text.npos; close = text.find('>')) {
        // Takes the last opening bracket before the closing one, so in "a < b <b>c" the first
        // stays text. Without any, `rfind` gives `npos`, the largest value, and `open` falls on
        // `close`: the bracket is then added as text.
        const std::size_t open = std::min(text.rfind('<', close), close);
        builder.AddText(text.substr(0, open));
        if (open == close || !builder.AddTag(text.substr(open + 1, close - open - 1))) {
            builder.AddText(text.substr(open, close - open + 1));
        }
        text.remove_prefix(close + 1);
    }
    // What follows the last closing bracket, including a tag that was never finished.
    builder.AddText(text);
    return std::move(builder.result);
}

// Tags stay visible here, but tabs and control characters are treated as in `Parse`.
RichText RichText::Plain(std::string_view text) {
    Builder builder;
    builder.AddText(text);
    return std::move(builder.result);
}

}  // namespace Engine
