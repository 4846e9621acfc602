#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// A text with its tags resolved.
struct RichText {
    static constexpr int kNoLink = -1;

    struct Character {
        char32_t code = 0;
        bool bold = false;
        bool underlined = false;
        /// None for the text's own colour.
        std::optional<Color> color;
        /// An index into `links`.
        int link = kNoLink;
    };

    /// Understands <b>, <u>, <color=#RRGGBB> (also #RGB, #RRGGBBAA and a few names), <link=id> and <br>; a value may
    /// stand in quotes. Links are underlined. A tag left open lasts to the end, a closing tag too many is dropped, and
    /// anything else in angle brackets is text. Broken UTF-8 becomes replacement characters.
    static RichText Parse(std::string_view text);

    /// The same with no tags understood.
    static RichText Plain(std::string_view text);

    std::vector<Character> characters;
    std::vector<std::string> links;
};

}  // namespace Engine
