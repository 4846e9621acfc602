/*
 * Wins the first level with a set number of blocks, goes on to the next load and buys the kick
 * upgrade there, to see whether the referee accepts the money that is left. In each watched frame
 * the sight looks first and the referee checks after it. The purchase itself is followed by a
 * single watch, which has to account for all that changed since the one before.
 */
#include <functional>

#include "base/errors/Error.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/save/SaveController.h"
#include "game/shop/StartLevelController.h"
#include "playtest/play/Referee.h"
#include "playtest/play/Sight.h"
#include "support/LevelTest.h"

namespace Playtest {
namespace {

using Testing::User;

/// The shipped level under the referee's eye, frame by frame, as the playtest has it.
class RefereeTest : public Testing::LevelTest {
protected:
    void Watch() {
        sight.Look();
        referee.Check(sight);
    }
    [[nodiscard]] bool WatchUntil(const std::function<bool()>& condition, double limitSeconds = 60) {
        // The watch comes before the condition, so the condition reads the sight of the same
        // frame.
        return RunUntil([&] { return Watch(), condition(); }, limitSeconds);
    }

    /// Plays the first level to its win screen with this many blocks.
    void Win(int blocks) {
        OpenWithParts(0);
        upgrade = User::CenterOf(*ui->kickUpgradeButton);
        Watch();
        ClearRoad();
        board->batteryBonus = 0;
        Collect(blocks);
        ASSERT_TRUE(DriveUntil([&] { return Watch(), finish->IsFinishDone(); }));
        ASSERT_TRUE(WatchUntil([&] { return ShowsWin(); }));
        const double shown = clock->Seconds() + 5;
        ASSERT_TRUE(WatchUntil([&] { return clock->Seconds() >= shown; }));
    }

    Sight sight;
    Referee referee;
    /// Where the kick upgrade's button is on the start screen.
    Engine::Vec2 upgrade;
};

TEST_F(RefereeTest, APurchaseIsChargedAtThePriceThatTheShopsSettingsGiveWhateverItsLabelSaid) {
    Win(60);
    user.Tap(Find("Continue"));
    const auto priceShown = [&] { return sight.View().ui->kickUpgradePriceText->GetText(); };
    ASSERT_TRUE(WatchUntil([&] { return sight.Loads() == 2 && !priceShown().empty(); }));
    ASSERT_EQ(priceShown(), "50");
    const int money = SaveController::GetMoney();

    // A price that no label has shown.
    Scenes::Find<StartLevelController>()->defaultKickPrice = 30;
    // The referee last looked while the label read 50, and the price now in force is 30. Press and
    // release go to the spot that `Win` noted, and the frames that follow are not watched.
    Input::Send(Input::PointerPress{upgrade});
    Input::Send(Input::PointerRelease{upgrade});
    Frames();
    ASSERT_EQ(SaveController::GetMoney(), money - 30) << "the tap bought the upgrade";
    EXPECT_NO_THROW(Watch());
}

TEST_F(RefereeTest, AShopThatTakesMoreThanItsPriceFailsTheRun) {
    Win(60);
    user.Tap(Find("Continue"));
    ASSERT_TRUE(WatchUntil([&] { return sight.Loads() == 2 && User::CanTap(*sight.View().ui->kickUpgradeButton); }));
    const int money = SaveController::GetMoney();
    sight.View().ui->kickUpgradeButton->onClick.Add([] { SaveController::SetMoney(SaveController::GetMoney() - 7); });

    user.Tap(upgrade);
    // The shop's own price of 50 and the 7 that the added listener takes make 57.
    ASSERT_EQ(SaveController::GetMoney(), money - 57) << "the tap bought the upgrade";
    EXPECT_THROW(Watch(), Error);
}

}  // namespace
}  // namespace Playtest
