#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. Decoding never fails: what is malformed reads as `kReplacementCharacter`.
namespace Base {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first code point from `text`, which must not be empty. A malformed one removes a single byte.
char32_t TakeCodePoint(std::string_view& text);

void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

bool IsWhiteSpace(char32_t codePoint);

/// The length in UTF-16 code units, which is what limits on names count.
std::size_t Utf16Length(std::string_view text);

/// Little-endian, without a byte-order mark.
std::string ToUtf16Bytes(std::string_view text);
std::string FromUtf16Bytes(std::string_view bytes);

}  // namespace Base
