/*
 * Checks that a modal fits its content and blocks what lies behind it, and that the icons load as
 * sprites.
 */
#include "content/style/Modal.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"
#include "support/User.h"

namespace Content::Style {
namespace {

using StyleKitTest = Testing::EngineTest;

TEST_F(StyleKitTest, AModalGrowsWithItsBodyAndSwallowsTapsEvenOutsideTheSafeArea) {
    // Reserves the top tenth of the screen. The button behind sits there, outside the modal's
    // parent.
    Screen::SetSafeInsets({.top = 0.1f});
    Canvas& canvas = Canvas::Create("Screen");
    Button& behind = AddIconButton(canvas, "settings", kBlue, At(Alignment::TopLeft, {}, {120, 120}));
    const Modal modal = AddModal(AddSafeArea(canvas), "Title");
    // The comma operator adds the row first and keeps the button, the lowest element.
    Button& last = (AddListRow(modal.body), AddButton(modal.body, "Go"));
    Frames(2);

    EXPECT_FALSE(Testing::User::CanTap(behind));
    EXPECT_TRUE(Testing::User::CanTap(last));
    EXPECT_TRUE(Testing::User::CanTap(*modal.close));
    EXPECT_TRUE(modal.panel.ScreenRect().Contains(last.GetRectTransform().ScreenRect().min));
}

TEST_F(StyleKitTest, EveryIconCanBeRead) {
    const auto paths = Resources::List("Icons");
    // Without this, an empty list would pass the loop unnoticed.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Load<Sprite>(path)) << path;
}

}  // namespace
}  // namespace Content::Style
