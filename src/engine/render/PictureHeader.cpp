/*
 * Reads a picture's dimensions from its leading structure without touching pixel data. PNG and
 * JPEG are told apart by their opening bytes and give a header; SVG text is searched for
 * attributes of its root tag, which are then parsed as lists of numbers.
 */
#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kNowhere = std::string_view::npos;
constexpr auto kSpace = " \t\r\n"sv;

int BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    // Four bytes can exceed an int, so large values are clamped and never turn negative.
    return std::min<std::uint32_t>(value, std::numeric_limits<int>::max());
}

std::optional<PictureHeader> ReadPng(std::string_view bytes) {
    // The signature takes 8 bytes and the chunk's length 4, which puts its type at 12, the width
    // at 16 and the height at 20.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR" || bytes.rfind("IEND") == kNowhere) return std::nullopt;
    return PictureHeader{PictureHeader::Format::Png, BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
}

std::optional<PictureHeader> ReadJpeg(std::string_view bytes) {
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const int marker = BigEndian(bytes.substr(at + 1, 1));
        // C4, C8 and CC lie in the same range but do not start a frame.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            if (bytes.find("\xFF\xD9", at) == kNowhere) break;
            return PictureHeader{PictureHeader::Format::Jpeg, BigEndian(bytes.substr(at + 7, 2)),
                                 BigEndian(bytes.substr(at + 5, 2))};
        }
        // These have no length and no place here. Skipped as if they had one, they could hide the real frame.
        if (marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD9)) break;
        const bool isPadding = marker == 0xFF;
        // The length counts its own two bytes but not the marker's: FF E0 00 10 moves on by 18.
        // Padding moves on by one, so the next FF is tried as a marker's start.
        at += isPadding ? 1 : 2 + BigEndian(bytes.substr(at + 2, 2));
    }
    return std::nullopt;
}

std::string_view RootAttribute(std::string_view document, std::string_view name) {
    const std::size_t root = document.find("<svg");
    if (root == kNowhere) return {};
    const std::string_view tag = document.substr(root, document.find('>', root) - root);
    // Starting at 1 keeps `at - 1` inside the tag. The space required before the name stops
    // `width` from matching within `stroke-width`.
    for (std::size_t at = tag.find(name, 1); at != kNowhere; at = tag.find(name, at + 1)) {
        const std::size_t equals = tag.find_first_not_of(kSpace, at + name.size());
        if (kSpace.find(tag[at - 1]) == kNowhere || equals == kNowhere || tag[equals] != '=') continue;
        const std::size_t quote = tag.find_first_of("\"'", equals);
        if (quote != kNowhere) return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return {};
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return ReadPng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return ReadJpeg(bytes);
    return std::nullopt;
}

std::vector<float> ReadSvgAttribute(std::string_view document, std::string_view name) {
    std::vector<float> numbers;
    std::string_view text = RootAttribute(document, name);
    while (!text.empty()) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        text.remove_prefix(end - text.data());
        // A percentage is dropped, since it is no size in itself, while "24px" yields 24 and then
        // stops at the unit.
        if (error != std::errc() || text.starts_with('%')) break;
        numbers.push_back(number);
    }
    return numbers;
}

std::optional<Vec2> ReadSvgSize(std::string_view document) {
    const auto width = ReadSvgAttribute(document, "width");
    const auto height = ReadSvgAttribute(document, "height");
    // Each must hold exactly one number. A width of "100%" gives none, so a view box of "0 0 24
    // 16" then decides: 24 by 16.
    if (width.size() == 1 && height.size() == 1) return Vec2(width[0], height[0]);
    const auto box = ReadSvgAttribute(document, "viewBox");
    if (box.size() == 4) return Vec2(box[2], box[3]);
    return std::nullopt;
}

}  // namespace Engine
