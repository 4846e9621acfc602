/*
 * Sets one text element in various styles and boxes and reads the resulting glyphs back as a
 * string, so that parsing, wrapping, cutting and shrinking can be compared as plain text. Asking
 * for the layout is enough to bring it up to date, so no frame is needed for that. Links and the
 * glyph atlas are checked apart from this.
 */
#include "CanvasTest.h"
#include "base/text/Unicode.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextLayout.h"

namespace Testing {
namespace {

using namespace Engine;

class TextTest : public CanvasTest {
protected:
    /// The text as it is set, with a bar at each line break.
    std::string Lines(std::string content, const TextStyle& style, Vec2 box) {
        text.SetText(std::move(content));
        text.SetStyle(style);
        text.GetRectTransform().SetSize(box);
        std::string lines;
        const std::vector<TextLayout::Glyph>& glyphs = text.Layout().glyphs;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // Glyphs of one line share the height of their origin, so a change of it marks a new
            // line. Spaces and line feeds have glyphs too and show up at the end of the line they
            // close.
            if (i > 0 && glyphs[i].origin.y != glyphs[i - 1].origin.y) lines += '|';
            AppendUtf8(lines, glyphs[i].character.code);
        }
        return lines;
    }

    Text& text = Add<Text>(root, {0, 0}, {1000, 200});
};

TEST_F(TextTest, TagsAreResolvedAndAllElseIsShown) {
    // Closing tags without an opening one vanish, and an open tag needs no end. Unknown or
    // malformed tags stay as text, control characters are dropped, and each broken UTF-8 byte here
    // gives one replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>bold</b> <color=#f00>red</color>", "bold red"},
        {"</b></color></link>stray <b>open", "stray open"},
        {"1 < 2 <b>and</b> 3 > 2 <", "1 < 2 and 3 > 2 <"},
        {"<blink><color=#12>x<>", "<blink><color=#12>x<>"},
        {"a<br>b\r\x01", "a\n|b"},
        {"Да\xFF\xC3", "Да\uFFFD\uFFFD"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(Lines(source, {}, {2000, 200}), shown);
    EXPECT_EQ(Lines("<b>Bob</b>", {.plain = true}, {2000, 200}), "<b>Bob</b>");

    // Three digits are doubled, so f80 is FF8800, and eight digits carry the alpha last. Closing
    // the inner color returns to the outer one while the bold goes on, as tags may overlap.
    const RichText rich = RichText::Parse("<color=#f80>a<color=\"#0000FF00\"><b>b</color>c</b></color>d");
    EXPECT_EQ(rich.characters[0].color, Color::Hex(0xFF8800));
    EXPECT_EQ(rich.characters[1].color, Color::Hex(0x0000FF, 0));
    EXPECT_EQ(rich.characters[2].color, Color::Hex(0xFF8800));
    EXPECT_TRUE(rich.characters[2].bold);
    EXPECT_FALSE(rich.characters[3].bold || rich.characters[3].color);
}

TEST_F(TextTest, WrapsAtGapsAndCutsWhatIsLeftOver) {
    // The width of three letters at a size of 48. The boxes are multiples of it, so the breaks do
    // not depend on the font's actual widths.
    const float word = RunState<Font>().Advance('n', false) * 48 * 3;
    EXPECT_EQ(Lines("nnn nnn nn-nn", {}, {word * 1.3f, 500}), "nnn |nnn |nn-|nn");
    EXPECT_EQ(Lines("nnnnnnn", {}, {word, 500}), "nnn|nnn|n");
    // Even a box without any width gets one character to a line, so the layout always moves
    // forward.
    EXPECT_EQ(Lines("nn", {}, {0, 0}), "n|n");
    EXPECT_EQ(Lines("nnn nnn", {.wrap = false}, {word, 500}), "nnn nnn");
    EXPECT_FALSE(text.Layout().fits);
    // Two lines fit into the height of 130, and the ellipsis stands for the third word. Without
    // wrapping it replaces whatever passes the right edge.
    EXPECT_EQ(Lines("nnn nnn nnn", {.truncate = true}, {word * 1.5f, 130}), "nnn |nnn…");
    EXPECT_EQ(Lines("nnnnnnn", {.wrap = false, .truncate = true}, {word * 1.2f, 60}), "nn…");
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustAndKeepsWordsWhole) {
    EXPECT_EQ(Lines("Поздравляем", {.size = 100, .minSize = 20}, {400, 400}), "Поздравляем");
    // Nearly the full width of 400 is used, so the size has not been taken down further than
    // needed.
    EXPECT_THAT(text.Layout().bounds.size.x, testing::AllOf(testing::Gt(390), testing::Le(401)));

    Lines("Поздравляем", {.size = 100, .minSize = 90}, {400, 400});
    // The lower bound holds, even when the word is still too wide for the box.
    EXPECT_EQ(text.Layout().fontSize, 90);

    Lines("To fit", {.size = 77, .minSize = 20}, {});
    // The width is set first, since the height of wrapped text follows from it. A box of just the
    // preferred size must neither shrink the text nor wrap it.
    text.GetRectTransform().SetLength(Axis::Horizontal, text.PreferredLength(Axis::Horizontal));
    text.GetRectTransform().SetLength(Axis::Vertical, text.PreferredLength(Axis::Vertical));
    EXPECT_EQ(text.Layout().fontSize, 77);
    EXPECT_EQ(text.Layout().lineCount, 1);
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    Lines("<link=\"https://a.example/?x=1\">Terms</link> and\n<link=policy>Policy", {.alignment = Alignment::TopRight},
          {1000, 200});
    // Points are in screen pixels, and the box ends at pixel 500 on the right and 100 at the top.
    // The four points hit the first link, the plain word after it, the second link and the space
    // below both lines.
    EXPECT_EQ(text.LinkAt({410, 85}), "https://a.example/?x=1");
    EXPECT_EQ(text.LinkAt({490, 85}), std::nullopt);
    EXPECT_EQ(text.LinkAt({490, 55}), "policy");
    EXPECT_EQ(text.LinkAt({490, 20}), std::nullopt);
    Frames();
    EXPECT_TRUE(User::CanTap(text));
    // Text takes taps only while it holds a link, and the change counts without another frame.
    text.SetText("No link");
    EXPECT_FALSE(User::CanTap(text));
}

TEST_F(TextTest, UnknownCharactersShareOneGlyph) {
    GlyphAtlas atlas;
    const GlyphAtlas::Glyph box = atlas.Find(U'漢', false, RunState<Font>());
    EXPECT_FALSE(box.quad.IsEmpty());
    EXPECT_EQ(atlas.Find(U'😀', false, RunState<Font>()).place, box.place);
    EXPECT_NE(atlas.Find(U'Ж', false, RunState<Font>()).place, box.place);
    // One upload is for the shared box and one for the known letter; looking up the second unknown
    // character adds none.
    EXPECT_EQ(atlas.TakeUploads().size(), 2);
}

}  // namespace
}  // namespace Testing
