#include "base/text/Unicode.h"

#include <bit>

namespace Base {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPairedCodePoint = 0x10000;

bool IsScalarValue(char32_t codePoint) {
    return codePoint < kHighSurrogates || (codePoint >= 0xE000 && codePoint <= 0x10FFFF);
}

std::size_t Utf8Length(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < kFirstPairedCodePoint ? 3 : 4;
}

void AppendUnit(std::string& bytes, char32_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

char32_t FirstUnit(std::string_view bytes) {
    return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || text.size() < length - 1) return kReplacementCharacter;
    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (!IsScalarValue(codePoint) || Utf8Length(codePoint) != length) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = kReplacementCharacter;
    const std::size_t length = Utf8Length(codePoint);
    int shift = 6 * static_cast<int>(length - 1);
    const char32_t leadMark = length == 1 ? 0 : 0xFF00 >> length & 0xFF;
    text += static_cast<char>(leadMark | codePoint >> shift);
    while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr std::u32string_view kSingles = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (codePoint >= '\t' && codePoint <= '\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
           kSingles.find(codePoint) != std::u32string_view::npos;
}

std::size_t Utf16Length(std::string_view text) {
    return ToUtf16Bytes(text).size() / 2;
}

std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < kFirstPairedCodePoint) {
            AppendUnit(bytes, codePoint);
        } else {
            AppendUnit(bytes, kHighSurrogates + ((codePoint - kFirstPairedCodePoint) >> 10));
            AppendUnit(bytes, kLowSurrogates + (codePoint & 0x3FF));
        }
    }
    return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes) {
    std::string text;
    while (bytes.size() >= 2) {
        char32_t codePoint = FirstUnit(bytes);
        bytes.remove_prefix(2);
        if ((codePoint & 0xFC00) == kHighSurrogates && bytes.size() >= 2 &&
            (FirstUnit(bytes) & 0xFC00) == kLowSurrogates) {
            codePoint = kFirstPairedCodePoint + ((codePoint & 0x3FF) << 10 | (FirstUnit(bytes) & 0x3FF));
            bytes.remove_prefix(2);
        }
        AppendUtf8(text, codePoint);
    }
    if (!bytes.empty()) AppendUtf8(text, kReplacementCharacter);
    return text;
}

}  // namespace Base
