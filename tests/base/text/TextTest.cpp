/*
 * Checks string helpers, Unicode conversion and URL handling, with emphasis on input that is not
 * ASCII, is malformed or ends too early.
 */
#include <gmock/gmock.h>

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Url.h"

namespace Base {
namespace {

using namespace std::string_literals;

TEST(Strings, TrimSplitAndReplace) {
    EXPECT_EQ(Trim("\u00A0\t хлеб и Р\r\n"), "хлеб и Р");  // The last letter ends in the byte of a no-break space.
    EXPECT_TRUE(IsBlank(" \n"));
    EXPECT_THAT(Split(",a,,b,", ","), testing::ElementsAre("", "a", "", "b", ""));
    // Inserted text is not searched again; otherwise this would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    // Includes the neighbours of a and z in ASCII; letters outside ASCII stay as they are.
    EXPECT_EQ(ToUpper("az@[`{я"), "AZ@[`{я");
}

TEST(Unicode, ConvertsBetweenEncodings) {
    const std::string text = "aя€😀";
    EXPECT_EQ(DecodeUtf8(text), U"aя€😀");
    // The emoji lies above U+FFFF and takes two units, so 1 + 1 + 1 + 2.
    EXPECT_EQ(Utf16Length(text), 5u);
    EXPECT_EQ(ToUtf16Bytes(text), "a\0\x4F\x04\xAC\x20\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(FromUtf16Bytes(ToUtf16Bytes(text)), text);
}

TEST(Unicode, MalformedBytesDoNotSwallowWhatFollows) {
    // A cut sequence costs one replacement per byte, and the next character survives.
    EXPECT_EQ(DecodeUtf8("\xE2\x82!"), U"\uFFFD\uFFFD!");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80\xF0"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
    // A high surrogate without its partner and an odd last byte each become one replacement.
    EXPECT_EQ(FromUtf16Bytes("\x3D\xD8!\0?"s), "\uFFFD!\uFFFD");
}

TEST(Url, EncodesAndDecodesQueryValues) {
    // A space becomes a plus, so a real plus has to be escaped.
    EXPECT_EQ(UrlEncode("a-_.!*() +/=я\0"s), "a-_.!*()+%2B%2F%3D%D1%8F%00");
    EXPECT_EQ(UrlDecode("a+%2b%D1%8F%zz%3D"), "a +я%zz=");
    EXPECT_EQ(UrlDecode("100%4"), "100%4");
}

TEST(Url, OnlyHttpAddressesAreWebAddresses) {
    for (const char* url : {"http://a", "HTTPS://a.b:80/c?d=e f"}) EXPECT_TRUE(IsWebAddress(url)) << url;
    for (const char* url : {"", "a.b", "file:///etc", "https://", "https:///a", "x:https://a", "http://a\n"}) {
        EXPECT_FALSE(IsWebAddress(url)) << url;
    }
}

}  // namespace
}  // namespace Base
