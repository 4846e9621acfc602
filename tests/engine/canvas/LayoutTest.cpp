/*
 * Builds small trees of rectangles, stacks and text under the fixture's canvas and checks where
 * they come to lie. Positions and sizes are set in canvas units while IsOnScreenAt takes pixels,
 * so until a test resizes the screen each expected number is half of its length in units. Stacks,
 * fitted heights and a new screen size are checked after Frames(), whereas pivots, parents and
 * anchors are read back at once.
 */
#include "CanvasTest.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/LayoutPass.h"
#include "engine/canvas/layout/StackLayout.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/scene/Instantiate.h"

namespace Testing {
namespace {

using namespace Engine;
using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenWithTheReferenceSizeAlwaysFitting) {
    // The offset runs from the parent's corner to the same corner of the rectangle: the right edge
    // is at 1080 - 20 = 1060 units, the left one at 860, which is pixel 430.
    auto& corner = RectTransform::Create("Corner", &root).Place(Alignment::TopRight, {-20, -40}, {200, 100});
    auto& inset = RectTransform::Create("Inset", &root).Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
    auto& bar = RectTransform::Create("Bar", &root).Dock(Alignment::Top, 100, Margins::All(20));
    EXPECT_THAT(corner, IsOnScreenAt(430, 890, 100, 50));
    EXPECT_THAT(inset, IsOnScreenAt(5, 20, 520, 930));
    EXPECT_THAT(bar, IsOnScreenAt(10, 900, 520, 50));

    // The smaller of the two ratios to the reference size becomes the scale. Here it is min(1440 /
    // 1080, 1920 / 1920) = 1, so the root gets wider; at 270x630 it is 0.25, so the root gets
    // taller, 630 / 0.25 = 2520.
    Screen::SetSize(1440, 1920);
    Frames();
    EXPECT_EQ(root.Size(), Vec2(1440, 1920));
    EXPECT_THAT(corner, IsOnScreenAt(1220, 1780, 200, 100));

    Screen::SetSize(270, 630);
    Frames();
    EXPECT_EQ(root.Size(), Vec2(1080, 2520));
    EXPECT_THAT(bar, IsOnScreenAt(5, 600, 260, 25));
}

TEST_F(LayoutTest, NewPivotsAndParentsLeaveARectangleWhereItIs) {
    auto& holder = RectTransform::Create("Holder", &root).Place(Alignment::TopLeft, {100, -100}, {400, 400});
    auto& rect = RectTransform::Create("Rect", &root).Place(Alignment::Center, {100, 0}, {200, 100});
    // Only the numbers that describe the rectangle change. Its top left corner, now the pivot,
    // stays at (540, 1010) units, and the holder's center is (300, 1620), which gives the anchored
    // position (240, -610).
    rect.SetPivot({0, 1});
    holder.SetPivot({1, 0});
    rect.SetParent(&holder);
    EXPECT_THAT(rect, IsOnScreenAt(270, 455, 100, 50));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(240, -610));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndClosesGaps) {
    auto& row = Add<StackLayout>(root, {0, 0}, {1000, 200});
    row.axis = Axis::Horizontal;
    row.spacing = 20;
    row.padding = Margins::All(40);
    auto& icon = Add<Image>(row.GetTransform(), {}, {80, 80});
    auto& wide = AddElement<LayoutItem>(row.GetTransform(), "Wide");
    auto& narrow = AddElement<LayoutItem>(row.GetTransform(), "Narrow");
    auto& background = AddElement<LayoutItem>(row.GetTransform(), "Background");
    wide.flex = 3;
    narrow.flex = 1;
    background.ignored = true;
    Frames();
    // Of 1000 units the padding takes 80, the icon 80 and two gaps 40. The 800 left are split 3 to
    // 1 into 600 and 200. The ignored background counts for neither a gap nor a share and keeps
    // filling the row.
    EXPECT_THAT(icon, IsOnScreenAt(20, 30, 40, 40));
    EXPECT_THAT(wide, IsOnScreenAt(70, 20, 300, 60));
    EXPECT_THAT(narrow, IsOnScreenAt(380, 20, 100, 60));
    EXPECT_THAT(background, IsOnScreenAt(0, 0, 500, 100));

    // An inactive child and a destroyed one both give up their place and their gap, so the icon is
    // centered alone: (1000 - 80) / 2 = 460 units.
    wide.Owner().SetActive(false);
    Destroy(narrow.Owner());
    Frames(2);
    EXPECT_THAT(icon, IsOnScreenAt(230, 30, 40, 40));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextInOneFrameAndThenRests) {
    auto& column = Add<StackLayout>(root, {0, 0}, {400, 0});
    column.spacing = 10;
    column.Owner().AddComponent<LayoutItem>().fitHeight = true;
    auto& text = AddElement<Text>(column.GetTransform(), "Message");
    text.Owner().AddComponent<LayoutItem>().fitHeight = true;
    text.SetStyle({.size = 40, .lineSpacing = 1.5f});
    text.SetText("Short");
    auto& button = Add<Image>(column.GetTransform(), {}, {200, 100});
    Frames();
    // One line is 40 * 1.5 = 60 units high, so the column is 60 + 10 + 100 = 170. With three lines
    // the text alone takes 180.
    EXPECT_THAT(column, IsOnScreenAt(0, 0, 200, 85));

    text.SetText("Something that needs three whole lines of the column");
    Frames();
    ASSERT_EQ(text.Layout().lineCount, 3);
    EXPECT_THAT(text, IsOnScreenAt(0, 55, 200, 90));
    EXPECT_THAT(button, IsOnScreenAt(50, 0, 100, 50));

    // Setting the same text, scaling the column and asking for the layout again must not cause any
    // rectangle or text to be laid out anew.
    const LayoutCounts before = RunState<LayoutCounts>();
    text.SetText(text.GetText());
    column.GetTransform().SetLocalScale(Vec3(0.5f));
    Frames(3);
    text.Layout();
    EXPECT_EQ(RunState<LayoutCounts>().rects, before.rects);
    EXPECT_EQ(RunState<LayoutCounts>().texts, before.texts);
}

TEST_F(LayoutTest, ACopyOfATemplateKeepsItsRectanglesAndText) {
    // The template itself must stay off the screen; only the copy placed under the root is seen.
    // Its label starts at 540 - 200 + 20 = 360 units, pixel 180.
    const SceneObject& original = BuildTemplate([]() -> SceneObject& {
        auto& panel = RectTransform::Create("Panel").Place(Alignment::Bottom, {0, 100}, {400, 200});
        auto& text = AddElement<Text>(panel, "Label");
        text.GetRectTransform().Stretch(Margins::All(20));
        text.SetText("Hello");
        return panel.Owner();
    });
    EXPECT_FALSE(User::SeesText("Hello"));
    EXPECT_THAT(*Instantiate(original, &root).GetComponentInChildren<Text>(), IsOnScreenAt(180, 60, 180, 80));
    EXPECT_TRUE(User::SeesText("Hello"));
}

}  // namespace
}  // namespace Testing
