/*
 * Plays through the screens around a level: the money counter, the praise label, the row of
 * levels, the start screen and the win screen. Most checks read what is shown or whether a tap
 * would land. The tests about Continue watch the level being replaced: `level` turns empty when
 * the old one is gone, and Refresh() picks up the next.
 */
#include <cstdint>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/Raycast.h"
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

    // The count to 1099 is replaced before it gets anywhere. A drop from 1000 to 400 shows at
    // once, and the wait afterwards would catch the older count if it still ran.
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
    // The first call ends at 1 second and this one would end at 1.6. At 1.2 the label is already
    // gone, so a later call changes the text but does not extend the time.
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
    // Levels come in blocks of five, so 7 and 10 both lie in the block that starts at 6. At level
    // 7 one level of the block is passed, or two if the current one counts. Connectors join
    // neighbouring markers, so there is one fewer of them, and none for zero or one marker.
    for (const Case& c : {Case{1, false, "1", 0, 0},
                          {1, true, "1", 1, 0},
                          {7, false, "6", 1, 0},
                          {7, true, "6", 2, 1},
                          {10, true, "6", 5, 4}}) {
        SCOPED_TRACE(testing::Message() << c.level << ' ' << c.countsCurrent);
        Open(c.level, [&] { Scenes::Find<LevelsProgress>()->isColorCurrentLevel = c.countsCurrent; });
        const LevelsProgress& row = *Scenes::Find<LevelsProgress>();
        EXPECT_EQ(row.levelsText[0]->GetText(), c.first);
        // Comparing both ways also checks that the markers past the count do not have the texture.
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
            // Two opposite corners inside the area mean that the whole rectangle is inside.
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
    // The early tap did nothing: the level is still loaded after three seconds.
    ASSERT_TRUE(level);

    user.Tap(Find("Continue"));
    // Once Continue has been taken, the other button must not be tappable as well.
    EXPECT_FALSE(User::CanTap(Find("MoneyX2")));
    Seconds(1);
    EXPECT_TRUE(Refresh());
}

TEST_F(LevelScreensTest, TheSecondTapOfADoubleTapOnContinueReachesNothingOnTheNextLevel) {
    // The curtain takes every tap while it comes down, and the next level is built once it is down. A second tap made
    // then, while the level loads, comes in the level's first frame, before its start screen was ever drawn: on the
    // same spot it would buy the upgrade that the start screen has under Continue, beside the buttons it would start
    // the level.
    for (const bool onContinue : {true, false}) {
        SCOPED_TRACE(onContinue ? "on Continue" : "beside the buttons");
        // Enough money for the upgrade, so that a missing purchase cannot be put down to its
        // price.
        SaveController::SetMoney(1000);
        OpenWithParts(0);
        ASSERT_TRUE(DriveUntil([&] { return ShowsWin(); }));
        ASSERT_TRUE(RunUntil([&] { return finish->currentLevelPanelGroup->alpha >= 1; }));
        // The spot is worked out now because the button goes away with the old level.
        const Engine::Vec2 spot = onContinue ? User::CenterOf(Find("Continue")) : Testing::Driver::FreeSpot();
        if (Engine::Input::PointerHeld()) user.Release();
        user.Tap(Find("Continue"));
        ASSERT_TRUE(RunUntil([&] { return !level; }));
        // Counted while no level is there. The press must be tied to this same picture, which
        // proves that it was made before the next level was drawn.
        const std::int64_t curtain = Engine::Input::PicturesShown();
        const int money = SaveController::GetMoney();
        const int upgrades = SaveController::GetScoreLevel();

        user.Press(spot);
        ASSERT_TRUE(Refresh());
        ASSERT_EQ(Engine::Input::PointerPressPicture(), curtain);
        // It came down where the start screen has the upgrade, or nothing that takes a tap.
        const Engine::SceneObject* met = Engine::RaycastCanvases(spot);
        ASSERT_TRUE(onContinue ? met && met->GetTransform().IsChildOf(ui->scoreUpgradeButton->GetTransform()) : !met);
        // The pointer stays down over a few frames, so the release comes when the start screen is
        // already there. The press decides, so even then nothing may be bought or started.
        Frames(3);
        user.Release();
        Seconds(1);
        EXPECT_EQ(SaveController::GetScoreLevel(), upgrades);
        EXPECT_EQ(SaveController::GetMoney(), money);
        EXPECT_FALSE(level->IsLevelStart());

        // The same tap, made on the start screen, does what it shows.
        user.Tap(spot);
        EXPECT_EQ(SaveController::GetScoreLevel() > upgrades, onContinue);
        EXPECT_EQ(level->IsLevelStart(), !onContinue);
    }
}

}  // namespace
