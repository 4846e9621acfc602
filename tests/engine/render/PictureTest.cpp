/*
 * Takes pictures through their encoded forms: PNG written and read back, a tiny JPEG put together
 * by hand, and SVG loaded as a resource. Whole input must give the expected pixels, while cut,
 * altered or oversized input must give no picture instead of a crash or a huge allocation.
 */
#include "base/io/Files.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

using namespace std::string_literals;

constexpr Color kRed{1, 0, 0, 1};

class PictureTest : public Testing::EngineTest {
protected:
    std::string AsPng(const Bitmap& bitmap) {
        bitmap.SavePng(dataFolder / "picture.png");
        return *ReadFile(dataFolder / "picture.png");
    }
};

/// The smallest JPEG: one block of middle grey, announced at the given size.
std::string GreyJpeg(const std::string& heightAndWidth = "\0\x08\0\x06"s) {
    // The s suffix matters in these literals: a plain one would end at its first zero byte when
    // made into a string.
    const auto oneCodeTable = [](char kind) { return "\xFF\xC4\0\x14"s + kind + '\1' + std::string(16, '\0'); };
    return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') + "\xFF\xC0\0\x0B\x08"s + heightAndWidth +
           "\1\1\x11\0"s + oneCodeTable('\x00') + oneCodeTable('\x10') + "\xFF\xDA\0\x08\1\1\0\0\x3F\0\x3F\xFF\xD9"s;
}

TEST_F(PictureTest, DecodesPngAndJpeg) {
    Bitmap original(3, 2, {0, 0, 1, 0.2f});
    // The 4 by 4 patch starts at column 2 and three rows above the picture, so of its pixels just
    // (2, 0) lands inside. The rest must be cut off without touching other memory.
    original.Paste(Bitmap(4, 4, kRed), 2, -3);
    EXPECT_EQ(original.At(2, 0), kRed);
    EXPECT_NE(original.At(2, 1), kRed);
    EXPECT_EQ(Bitmap::Decode(AsPng(original)), original);

    const Bitmap grey = Bitmap::Decode(GreyJpeg());
    EXPECT_EQ(grey.Width(), 6);
    // (5, 7) is the last pixel of a picture 6 wide and 8 high.
    EXPECT_TRUE(Testing::LooksLike(grey.At(5, 7), {0.5f, 0.5f, 0.5f}));
}

TEST_F(PictureTest, BadBytesGiveNoPicture) {
    const std::string png = AsPng(Bitmap(16, 16, kRed));
    for (const std::string& whole : {png, GreyJpeg()}) {
        // The prefixes start with the empty string and end five bytes short of the whole. Shorter
        // losses at the end are not claimed to fail.
        for (std::size_t length = 0; length + 4 < whole.size(); ++length) {
            EXPECT_FALSE(Texture::Decode(whole.substr(0, length))) << length;
        }
    }
    // In a PNG, 8 bytes of signature, 4 of length and 4 of chunk type come before the width, so
    // byte 16 is its first. The copy keeps png whole for the next line.
    EXPECT_FALSE(Texture::Decode(std::string(png).replace(16, 4, "\xFF\xFF\xFF\xFF")));
    EXPECT_FALSE(Texture::Decode(std::string(png).replace(png.find("IDAT") + 4, 8, "garbage!")));
    // 0xF000 each way is 61440 by 61440 pixels, announced by a file with the data of one block.
    EXPECT_FALSE(Texture::Decode(GreyJpeg("\xF0\0\xF0\0"s)));
    EXPECT_FALSE(Texture::Decode("<svg width='4' height='4'/>"));
}

TEST_F(PictureTest, AnSvgResourceIsASpriteWithItsBorderAndSharpAtAnyScale) {
    WriteResource("panel.svg", R"(<svg stroke-width="9" viewBox="0 0 8 4" data-border="1 2 3 0.5">
                                  <rect width="4" height="4" fill="#f00"/></svg>)");
    const auto sprite = Resources::Load<Sprite>("panel");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, Resources::Load<Texture>("panel"));
    EXPECT_EQ(sprite->Size(), Vec2(8, 4));
    EXPECT_EQ(sprite->border, (Sprite::Border{1, 2, 3, 0.5f}));

    const Bitmap large = sprite->texture->Rasterize(50);
    // At 50 pixels to the unit the picture is 400 by 200 and the red square covers columns 0 to
    // 199. Column 199 must be fully red and 201 fully clear, which an enlarged small picture would
    // blur.
    EXPECT_EQ(large.At(199, 199), kRed);
    EXPECT_EQ(large.At(201, 0).a, 0);

    WriteResource("huge.svg", R"(<svg width="1e9" height="1e9"/>)");
    EXPECT_FALSE(Resources::Load<Sprite>("huge"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Engine
