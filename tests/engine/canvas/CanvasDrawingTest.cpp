/*
 * Renders canvases to bitmaps and checks pixels, draw calls and triangle counts. Elements are
 * placed in canvas units of a 1080 by 1920 screen, with y growing upwards, and lie on a white
 * paper that fills the root. Spot checks name a few places whose colour tells right from wrong,
 * whole-frame comparisons catch changes that should not show, and the counts from DrawFrame reveal
 * batching and culling that no picture can.
 */
#include <functional>
#include <utility>

#include "CanvasTest.h"
#include "base/text/Unicode.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectClip.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"
#include "support/SampleScreen.h"
#include "support/Screenshot.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);

class CanvasDrawingTest : public CanvasTest {
protected:
    struct Spot {
        /// In canvas units.
        Vec2 place;
        Color color;
    };

    Image& AddImage(Transform& parent, Vec2 corner, Vec2 size, Color color) {
        Image& image = Add<Image>(parent, corner, size);
        image.color = color;
        return image;
    }

    void ExpectSpots(std::initializer_list<Spot> spots) {
        const Bitmap frame = Screenshot(*this, 540, 960);
        for (const auto& [place, color] : spots) {
            // Two canvas units make one pixel, and the bitmap counts its rows from the top, so
            // canvas y = 100 is row 909.
            const Color seen = frame.At(static_cast<int>(place.x / 2), 959 - static_cast<int>(place.y / 2));
            EXPECT_TRUE(LooksLike(seen, color))
                << place.x << ", " << place.y << " is " << seen.r << " " << seen.g << " " << seen.b;
        }
    }

    /// The number of pixels of that colour.
    static int Count(const Bitmap& frame, Color color) {
        int count = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) count += LooksLike(frame.At(x, y), color);
        }
        return count;
    }

    // Created before a test adds anything, so it lies behind the rest of the canvas and a white
    // spot means that nothing was drawn there.
    Image& paper = AddElement<Image>(root, "Paper");
};

TEST_F(CanvasDrawingTest, ShapesFillsGroupsAndClips) {
    AddImage(root, {0, 0}, {200, 200}, kRed).shape = {
        .cornerRadius = Shape::kRound, .outlineWidth = 20, .outlineColor = kBlue};
    // A quarter of 400 units ends at 100, between the spots at 95 and 105.
    AddImage(root, {0, 300}, {400, 100}, kRed).fillAmount = 0.25f;
    Image& dial = AddImage(root, {0, 500}, {200, 200}, kRed);
    dial.fillMethod = FillMethod::Radial;
    // 225 degrees clockwise from the top. Seen from the centre at (100, 600), the spot (80, 520)
    // lies at about 194 degrees and is filled, while (20, 580) lies at about 256 and is not.
    dial.fillAmount = 0.625f;
    auto& group = Add<CanvasGroup>(root, {0, 800}, {100, 100});
    group.alpha = 0.5f;
    group.Owner().AddComponent<RectClip>();
    // Four times as wide as the clip, so blue at 105 would mean that clipping failed. At 95,
    // half-transparent blue over white gives (0.5, 0.5, 1).
    AddImage(group.GetTransform(), {0, 0}, {400, 100}, kBlue);
    // A position that is not a number must draw nothing; otherwise black could cover the other
    // spots.
    AddImage(root, {0, 0}, {1000, 1000}, Color::Black()).GetTransform().SetLocalPosition(Vec3(NAN));

    ExpectSpots({{{100, 100}, kRed},
                 {{10, 100}, kBlue},
                 {{10, 10}, Color::White()},
                 {{95, 350}, kRed},
                 {{105, 350}, Color::White()},
                 {{150, 650}, kRed},
                 {{80, 520}, kRed},
                 {{20, 580}, Color::White()},
                 {{50, 650}, Color::White()},
                 {{95, 850}, {0.5f, 0.5f, 1}},
                 {{105, 850}, Color::White()}});
}

TEST_F(CanvasDrawingTest, SpritesStandUprightAndKeepTheirBorders) {
    Bitmap pixels(30, 30, kBlue);
    // Red marks the top left corner, so a flipped sprite shows it at the bottom.
    pixels.Paste(Bitmap(10, 10, kRed), 0, 0);
    const auto texture = std::make_shared<Texture>(pixels);
    Image& sliced = Add<Image>(root, {0, 0}, {600, 600});
    sliced.sprite = std::make_shared<Sprite>(texture, Sprite::Border{10, 10, 10, 10});
    // Borders of 10 pixels become 40 units wide. Without slicing the red corner would stretch over
    // 200 units and reach the spots at (80, 570) and (30, 520).
    sliced.borderScale = 4;
    auto& grey = Add<RawImage>(root, {0, 700}, {900, 300});
    grey.texture = texture;
    // The square texture keeps its shape in the middle of the 900 units, from 300 to 600. The red
    // corner turns to a grey of about 0.3, and the spot at 290 stays paper.
    grey.preserveAspect = grey.greyscale = true;

    ExpectSpots({{{30, 570}, kRed},
                 {{80, 570}, kBlue},
                 {{30, 520}, kBlue},
                 {{30, 30}, kBlue},
                 {{350, 950}, {0.3f, 0.3f, 0.3f}},
                 {{290, 950}, Color::White()}});
}

TEST_F(CanvasDrawingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    const auto addRow = [&](float y) {
        auto& picture = Add<RawImage>(AddImage(root, {0, y}, {200, 40}, kRed).GetTransform(), {0, 0}, {100, 40});
        // Later rows borrow the first row's texture, since only elements with the same texture can
        // share a draw call.
        picture.texture = root.Owner().GetComponentInChildren<RawImage>()->texture;
        AddImage(picture.GetTransform(), {0, 0}, {50, 40}, Color::Black());
        return &picture;
    };
    addRow(0)->texture = std::make_shared<Texture>(2, 2, kBlue);
    const int callsForOne = DrawFrame().drawCalls;
    for (int row = 1; row < 20; ++row) addRow(60.0f * row);

    // Rows lie 60 units apart and are 40 high, so they never overlap and their layers can be
    // merged. Within a row the order still counts: black over blue over red.
    EXPECT_EQ(DrawFrame().drawCalls, callsForOne);
    ExpectSpots({{{25, 620}, Color::Black()}, {{75, 620}, kBlue}, {{150, 620}, kRed}});
}

TEST_F(CanvasDrawingTest, TextIsSharpWhenHugeAndHasItsOutline) {
    auto& text = AddElement<Text>(root, "Text");
    text.SetStyle({.size = 1200, .bold = true});
    text.SetText("<color=red>Ж");
    text.effects = {.outlineWidth = 0.05f, .outlineColor = kBlue};
    const Bitmap frame = Screenshot(*this, 270, 480);
    const int face = Count(frame, kRed);
    const int outline = Count(frame, kBlue);
    EXPECT_GT(face, 10'000);
    EXPECT_GT(outline, 10'000);
    // Pixels that are neither face, outline nor paper are the soft edges between them. Glyphs
    // enlarged from a small picture would make these edges wide.
    const int blurred = 270 * 480 - face - outline - Count(frame, Color::White());
    EXPECT_LT(blurred, (face + outline) / 8);
}

TEST_F(CanvasDrawingTest, TextLooksTheSameOnceTheGlyphTextureHasGrown) {
    auto& text = AddElement<Text>(root, "Text");
    text.SetStyle({.size = 300});
    text.SetText("<color=red>Жy");
    const Bitmap before = Screenshot(*this, 270, 480);

    // Every letter of two alphabets, plain and bold: far more rows of the atlas than the texture first holds.
    std::string alphabets;
    for (char32_t code = U'А'; code <= U'я'; ++code) AppendUtf8(alphabets, code);
    for (char32_t code = U'A'; code <= U'z'; ++code) AppendUtf8(alphabets, code);
    for (const bool bold : {false, true}) {
        auto& more = Add<Text>(root, {0, 0}, {1080, 1920});
        more.SetStyle({.size = 40, .bold = bold});
        more.SetText(alphabets);
        Screenshot(*this, 270, 480);
        // Only the first text is left for the last picture. It was never set again, so it must
        // still find its glyphs after the texture has changed size.
        more.Owner().SetActive(false);
    }
    EXPECT_TRUE(Screenshot(*this, 270, 480) == before);
}

TEST_F(CanvasDrawingTest, WorldCanvasesAreCulledAndShareTheirCalls) {
    canvas.SetEnabled(false);
    SceneObject::Create("Camera").AddComponent<Camera>();
    // The baseline is taken with the camera but without signs, so the differences below belong to
    // the world canvases alone.
    const FrameStats empty = DrawFrame();
    for (int metres = -300; metres < 300; metres += 3) {
        RectTransform& sign = Canvas::CreateInWorld("Sign", nullptr, {200, 200}).GetRectTransform();
        // 200 signs lie flat, one unit below the camera and from 298.5 behind it to 298.5 ahead.
        sign.SetPosition({0, -1, metres + 1.5f});
        sign.SetEulerAngles({90, 0, 0});
        AddElement<Text>(sign, "Number").SetText("7");
    }
    RectTransform& gate = Canvas::CreateInWorld("Gate", nullptr, {100, 100}).GetRectTransform();
    gate.SetPosition({0, 0.5f, 5});
    AddElement<Image>(gate, "Panel").color = kRed;

    ExpectSpots({{{540, 1100}, kRed}});
    const FrameStats full = DrawFrame();
    EXPECT_LE(full.drawCalls - empty.drawCalls, 3);
    // Each digit is one quad of two triangles, so this is roughly the number of signs drawn: more
    // than 20, but far fewer than the 100 in front.
    EXPECT_THAT((full.triangles - empty.triangles) / 2, testing::AllOf(testing::Gt(20), testing::Lt(35)));
}

TEST_F(CanvasDrawingTest, AnOpaqueWindowOverTheWholeScreenLeavesOutWhatItHides) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.AddComponent<Camera>();
    RectTransform& gate = Canvas::CreateInWorld("Gate", nullptr, {100, 100}).GetRectTransform();
    gate.SetPosition({0, 0.5f, 5});
    AddElement<Image>(gate, "Panel").color = kRed;
    // Half-transparent blue on top of the paper must not keep the world from being left out, since
    // the paper beneath it still hides everything.
    AddImage(root, {0, 0}, {500, 500}, kBlue.WithAlpha(0.5f));

    // Even slightly transparent paper forces the world to be drawn, which gives the count to
    // compare with.
    paper.color = Color::White().WithAlpha(0.99f);
    const int seenThrough = DrawFrame().triangles;
    paper.color = Color::White();
    const FrameStats hidden = DrawFrame();
    EXPECT_LT(hidden.triangles, seenThrough);
    const Bitmap covered = Screenshot(*this, 540, 960);
    camera.SetActive(false);
    // With the camera off there is no world at all, so an equal picture proves that nothing
    // visible was left out.
    EXPECT_TRUE(Screenshot(*this, 540, 960) == covered);
    camera.SetActive(true);

    // Each leaves some of the world in sight.
    RectTransform& clip = Add<RectClip>(root, {2, 0}, {1078, 1920}).GetRectTransform();
    const auto cover = [&](Transform& parent, Vec2 corner, Vec2 size) {
        paper.GetTransform().SetParent(&parent);
        RectTransform::Of(paper.Owner()).Place(Alignment::BottomLeft, corner, size);
    };
    const std::pair<const char*, std::function<void()>> nearMisses[] = {
        {"with round corners", [&] { paper.shape.cornerRadius = 4; }},
        {"a row short",
         [&] {
             cover(root, {}, {1080, 1918});
         }},
        {"clipped",
         [&] {
             cover(clip, {-2, 0}, {1080, 1920});
         }},
    };
    for (const auto& [name, change] : nearMisses) {
        SCOPED_TRACE(name);
        // Each round first restores full cover and checks that the world is hidden again, so one
        // near miss cannot affect the next.
        paper.shape = {};
        cover(root, {}, {1080, 1920});
        EXPECT_EQ(DrawFrame().triangles, hidden.triangles);
        change();
        EXPECT_EQ(DrawFrame().triangles, seenThrough);
    }
}

TEST_F(CanvasDrawingTest, AWholeScreenSurvivesAWindowWithNoSize) {
    // Sorted above the fixture's canvas, whose paper would otherwise compete with it.
    BuildSampleScreen().sortingOrder = 1;
    const Bitmap before = Screenshot(*this, 270, 480);
    // A layout computed for a window of zero size must leave nothing behind that spoils the next
    // real frame.
    Screenshot(*this, 0, 0);
    EXPECT_TRUE(Screenshot(*this, 270, 480) == before);
}

}  // namespace
}  // namespace Testing
