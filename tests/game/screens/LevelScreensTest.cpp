#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/save/SaveController.h"
#include "game/screens/LevelsProgress.h"
#include "support/LevelTest.h"

namespace {

using Testing::User;
using LevelScreensTest = Testing::LevelTest;

TEST_F(LevelScreensTest, MoneyCountsUpInStepsAndALaterCountWins) {
    Open();
    const auto shown = [&] { return ui->moneySection->CurrentMoney(); };
    ui->AnimationSetMoney(1000);
    Frames(3);
    EXPECT_EQ(shown(), 33);
    Seconds(2);
    EXPECT_EQ(shown(), 1000);

    ui->AnimationSetMoney(1099);
    ui->AnimationSetMoney(400);
    EXPECT_EQ(shown(), 400);
    Seconds(2);
    EXPECT_EQ(shown(), 400);
}

TEST_F(LevelScreensTest, PraiseEndsWhenTheEarliestCallsTimeIsUp) {
    Open();
    ui->ShowLevelElements();
    ui->ShowGreatLabelToSeconds(1, "Good");
    Seconds(0.6);
    ui->ShowGreatLabelToSeconds(1, "Better");
    EXPECT_TRUE(User::SeesText("Better"));
    Seconds(0.6);
    EXPECT_FALSE(User::SeesText("Better"));
}

TEST_F(LevelScreensTest, TheLevelRowShowsTheBlockAndWhatIsPassed) {
    struct Case {
        int level;
        bool countsCurrent;
        const char* first;
        int markers;
        int connectors;
    };
    for (const Case& c : {Case{1, false, "1", 0, 0},
                          {1, true, "1", 1, 0},
                          {7, false, "6", 1, 0},
                          {7, true, "6", 2, 1},
                          {10, true, "6", 5, 4}}) {
        SCOPED_TRACE(testing::Message() << c.level << ' ' << c.countsCurrent);
        Open(c.level, [&] { Scenes::Find<LevelsProgress>()->isColorCurrentLevel = c.countsCurrent; });
        const LevelsProgress& row = *Scenes::Find<LevelsProgress>();
        EXPECT_EQ(row.levelsText[0]->GetText(), c.first);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(row.levels[i]->texture == row.currentLevelTexture, i < c.markers);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row.backgrounds[i]->color == row.currentLevelColor, i < c.connectors);
    }
}

TEST_F(LevelScreensTest, NoStartButtonIsCoveredOrOutsideTheSafeAreaAtAnyShape) {
    Open();
    Seconds(5);
    Screen::SetSafeInsets({.bottom = 0.02f, .top = 0.04f});
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {450, 1050}}) {
        Screen::SetSize(width, height);
        Frames(3);
        for (const Button* button : Find("StartScreen").GetComponentsInChildren<Button>()) {
            SCOPED_TRACE(testing::Message() << button->Owner().Name() << " at " << width);
            const Rect rect = button->GetRectTransform().ScreenRect();
            EXPECT_TRUE(Screen::SafeArea().Contains(rect.min) && Screen::SafeArea().Contains(rect.Max()));
            EXPECT_TRUE(User::CanTap(*button));
        }
    }
}

TEST_F(LevelScreensTest, TheWinScreensButtonsIgnoreTapsUntilTheyShow) {
    OpenWithParts(0);
    ASSERT_TRUE(DriveUntil([&] { return ShowsWin(); }));
    user.Tap(Find("Continue"));
    Seconds(3);
    ASSERT_TRUE(level);

    user.Tap(Find("Continue"));
    EXPECT_FALSE(User::CanTap(Find("MoneyX2")));
    Seconds(1);
    EXPECT_TRUE(Refresh());
}

TEST_F(LevelScreensTest, TapsMadeOnTheWinScreenPressNothingOnTheNextLevelsScreens) {
    SaveController::SetMoney(1000);
    OpenWithParts(0);
    const Engine::Vec2 kick = User::CenterOf(*ui->kickUpgradeButton);
    ASSERT_TRUE(DriveUntil([&] { return ShowsWin(); }));
    Seconds(3);

    // A tap on Continue and a thumb that goes on drumming, some of it on where the next level's shop will be: what
    // waits behind the curtain comes in once the next level is up.
    const Engine::Vec2 taps[] = {User::CenterOf(Find("Continue")), kick, Testing::Driver::FreeSpot()};
    for (int tap = 0; tap < 300; ++tap) {
        const Engine::Vec2 spot = taps[std::min(tap, 1 + tap % 2)];
        Engine::Input::Send(Engine::Input::PointerPress{spot});
        Engine::Input::Send(Engine::Input::PointerRelease{spot});
    }
    Frames(300);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(ui->currentLevelText->GetText(), "2");
    EXPECT_EQ(SaveController::GetKickLevel(), 0);
    EXPECT_FALSE(level->IsLevelStart());

    user.Tap(ui->kickUpgradeButton);
    EXPECT_EQ(SaveController::GetKickLevel(), 1);
}

}  // namespace
