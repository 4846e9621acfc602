/*
 * Buys upgrades on the start screen and checks prices, hints, free offers for ads and what is left
 * on disk after a failure. Purchases are made by tapping the real buttons, and results are read
 * from SaveController, Preferences and the button labels. A price starts at 50 and rises by 50
 * with each purchase of the same upgrade; score gains two levels a purchase, kick and speed one.
 */
#include <climits>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/save/SaveController.h"
#include "game/sdk/Morvane.h"
#include "game/shop/StartLevelController.h"
#include "support/FailingDisk.h"
#include "support/LevelTest.h"

namespace {

class ShopTest : public Testing::LevelTest {
protected:
    void OpenWithMoney(int money) {
        SaveController::SetMoney(money);
        Open();
    }

    static StartLevelController& Shop() { return *Scenes::Find<StartLevelController>(); }

    /// The initials of the upgrades whose tips light up during two seconds, in order.
    std::string Hints() {
        // Each initial is added once, when the first of its tips is seen active, so the string
        // gives the order of first appearance. Speed is not looked at.
        std::string seen;
        for (int frame = 0; frame < 120; ++frame, Frames()) {
            for (const auto& [name, tips] : {std::pair{'K', &ui->KickUpgradeTips()}, {'S', &ui->ScoreUpgradeTips()}}) {
                if (tips->front()->ActiveSelf() && seen.find(name) == std::string::npos) seen += name;
            }
        }
        return seen;
    }
};

TEST_F(ShopTest, APurchaseTakesItsPriceAndATooDearOneCannotBeMade) {
    OpenWithMoney(330);
    // The three purchases cost 50, 100 and 150 and add two levels each, which leaves 30 and level
    // 6, with 200 as the next price.
    for (int i = 0; i < 3; ++i) user.Tap(ui->scoreUpgradeButton);
    EXPECT_EQ(SaveController::GetScoreLevel(), 6);
    EXPECT_EQ(SaveController::GetMoney(), 330 - 50 - 100 - 150);
    EXPECT_EQ(ui->moneySection->CurrentMoney(), 30);
    EXPECT_EQ(ui->scoreUpgradePriceText->GetText(), "200");

    user.Tap(ui->kickUpgradeButton);
    EXPECT_EQ(SaveController::GetKickLevel(), 0);
    // A tap on a button that is too dear must not pass through it and start the level.
    EXPECT_FALSE(level->IsLevelStart());
}

TEST_F(ShopTest, ATapMadeWhileAButtonAskedAnotherPriceBuysNothing) {
    OpenWithMoney(1000);
    ASSERT_EQ(ui->kickUpgradePriceText->GetText(), "50");
    // A double tap, both halves aimed at the same picture: the second comes once the first has raised the price.
    for (int tap = 0; tap < 2; ++tap) {
        // Sent straight to the input with no frame in between, so the second tap was aimed while
        // the button still showed 50.
        Input::Send(Input::PointerPress{Testing::User::CenterOf(ui->kickUpgradeButton)});
        Input::Send(Input::PointerRelease{Testing::User::CenterOf(ui->kickUpgradeButton)});
    }
    Frames(4);
    // Just the first tap buys, for 50. The second would have cost 100, a price the player had not
    // seen.
    EXPECT_EQ(SaveController::GetKickLevel(), 1);
    EXPECT_EQ(SaveController::GetMoney(), 950);

    user.Tap(ui->kickUpgradeButton);
    EXPECT_EQ(SaveController::GetKickLevel(), 2) << "a tap on the price shown buys";
    EXPECT_EQ(SaveController::GetMoney(), 850);
}

TEST_F(ShopTest, HintsNeedMoreThanThePriceWhileButtonsNeedOnlyThePrice) {
    OpenWithMoney(50);
    EXPECT_TRUE(ui->kickUpgradeButton->interactable);
    EXPECT_EQ(Hints(), "");

    // Kick now costs 100, which is out of reach. Score still costs 50, and 51 is more than that,
    // so its hint alone lights up.
    SaveController::IncreaseKickLevel();
    SaveController::SetMoney(51);
    EXPECT_EQ(Hints(), "S");
}

TEST_F(ShopTest, AFreeOfferEnablesAButtonThatWasTooDearAndCostsOnlyTheAd) {
    Preferences::SetInt("kick_level", 3);
    OpenWithMoney(60);
    ASSERT_TRUE(RunUntil(Morvane::AdRewardedReady));
    ASSERT_FALSE(ui->kickUpgradeButton->interactable);

    // Kick at level 3 costs 200. Buying speed for 50 leaves 10 and makes the shop renew its
    // offers, which turns kick free.
    user.Tap(ui->speedUpgradeButton);
    EXPECT_EQ(ui->kickUpgradePriceText->GetText(), "Free");
    user.Tap(ui->kickUpgradeButton);
    WatchAd();
    Seconds(2);

    // The label shows one more than the stored level, here 4, and the next price is 50 * 5. The 10
    // left over are untouched.
    EXPECT_EQ(ui->kickUpgradeLevelText->GetText(), "lv. 5");
    EXPECT_EQ(ui->kickUpgradePriceText->GetText(), "250");
    EXPECT_EQ(SaveController::GetMoney(), 10);
}

TEST_F(ShopTest, AKillAtAnyDiskCallOfAPurchaseKeepsItsPriceAndItsUpgradeTogetherOrNeither) {
    // The buttons are member pointers because the level, and its ui with it, is opened anew for
    // each attempt. A price of 0 marks the purchase paid with an ad.
    const struct {
        Ref<Button> LevelUIController::*button;
        const char* key;
        int levels;
        int price;
    } purchases[] = {
        {&LevelUIController::kickUpgradeButton, "kick_level", 1, 50},
        {&LevelUIController::scoreUpgradeButton, "score_level", 2, 50},
        {&LevelUIController::speedUpgradeButton, "speed_level", 1, 50},
        // Kick and speed at level 2 make the score upgrade cost an ad.
        {&LevelUIController::scoreUpgradeButton, "score_level", 2, 0},
    };
    for (const auto& [button, key, levels, price] : purchases) {
        const bool forAnAd = price == 0;
        const std::pair before{98, 0};
        const std::pair after{98 - price, levels};
        SCOPED_TRACE(forAnAd ? "for an ad" : key);
        int cut = 0;
        // Each round lets the disk fail one call later than the round before, until a purchase
        // gets through without meeting the failure. That way every disk call of the purchase is
        // cut once.
        for (int call = 1, failed = true; failed; ++call) {
            SCOPED_TRACE(call);
            Restart();
            {
                Testing::FailingDisk disk(INT_MAX, false);
                Preferences::SetInt("kick_level", forAnAd ? 2 : 0);
                Preferences::SetInt("speed_level", forAnAd ? 2 : 0);
                Preferences::SetInt(key, 0);
                OpenWithMoney(before.first);
                if (forAnAd) {
                    ASSERT_TRUE(RunUntil(Morvane::AdRewardedReady));
                    // The scene started before an ad was ready, so the offer has to be worked out
                    // again.
                    Shop().SetUpgradesUI();
                    Frames();
                }
                disk.FailFromNow(call);
                user.Tap(*ui.*button);
                if (forAnAd) WatchAd();
                // The value in memory changes even when the disk fails, so this wait ends in both
                // cases.
                ASSERT_TRUE(RunUntil([&] { return Preferences::GetInt(key) == levels; }));
                failed = disk.HasFailed();
                // The run ends while the disk is still failing, so that nothing can be saved late
                // on the way out.
                runtime.reset();
            }
            log.TakeErrors();
            Restart();
            // Read after a restart, so from what reached the disk. For a kick purchase that is
            // either 98 and level 0 or 48 and level 1, never a mix.
            const std::pair stored{Preferences::GetInt("money"), Preferences::GetInt(key)};
            ASSERT_THAT(stored, testing::AnyOf(before, after));
            cut += stored == before;
        }
        // At least one failure must have undone a purchase; otherwise the rounds would have proved
        // nothing.
        EXPECT_GT(cut, 0);
    }
}

}  // namespace
