/*
 * Sells the three upgrades and keeps the start screen in step with the saved levels and money. A
 * refresh decides whether the next purchase costs an ad or money, and the buy methods follow that
 * stored decision. A purchase changes the save first, then updates the money shown, logs the event
 * and refreshes, which makes the decision anew. An endless routine beside this lights the tips,
 * reading the same decision and prices.
 */
#include "game/shop/StartLevelController.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/numbers/Saturating.h"
#include "game/helpers/Utils.h"
#include "game/road/RoadGenerator.h"
#include "game/save/SaveController.h"
#include "game/screens/LevelUIController.h"
#include "game/sdk/Morvane.h"

namespace {

// The price grows with each purchase, not each level. With first 50, step 50, level 4 and 2 levels
// at once it is 50 + 200 / 2 = 150. Saturating arithmetic holds a huge price at the limit instead
// of wrapping to a negative one, and a `levelsAtOnce` below 1 counts as 1, which avoids a division
// by zero.
int Price(int first, int step, int level, int levelsAtOnce = 1) {
    return SaturatingAdd(first, SaturatingMultiply(level, step) / std::max(levelsAtOnce, 1));
}

}  // namespace

int StartLevelController::KickUpgradePrice() const {
    return Price(defaultKickPrice, kickStepUpgradePrice, SaveController::GetKickLevel());
}

int StartLevelController::ScoreUpgradePrice() const {
    return Price(defaultScorePrice, scoreStepUpgradePrice, SaveController::GetScoreLevel(), scoreUpgradesAtOnce);
}

int StartLevelController::SpeedUpgradePrice() const {
    return Price(defaultSpeedPrice, speedStepUpgradePrice, SaveController::GetSpeedLevel());
}

void StartLevelController::OnCreate() {
    // Both are looked up here because `OnStart` already uses them through `SetUI`.
    levelUiController_ = Utils::FindComponent<LevelUIController>();
    roadGenerator_ = Utils::FindComponent<RoadGenerator>();
}

void StartLevelController::BuyKickUpgrade() {
    Buy(KickUpgradePrice(), SaveController::IncreaseKickLevel, 1);
}

void StartLevelController::BuyScoreUpgrade() {
    Buy(ScoreUpgradePrice(), SaveController::IncreaseScoreLevel, scoreUpgradesAtOnce);
}

void StartLevelController::BuySpeedUpgrade() {
    Buy(SpeedUpgradePrice(), SaveController::IncreaseSpeedLevel, 1);
}

void StartLevelController::Buy(int price, void (*raiseLevel)(), int levels) {
    // What is paid and all the levels that it buys go into one save: a kill keeps them together or keeps none.
    const auto deliver = [=, this](Morvane::Event event, int cost) {
        SaveController::InOneSave([&] {
            SaveController::SetMoney(SaturatingSubtract(SaveController::GetMoney(), cost));
            for (int i = 0; i < levels; ++i) raiseLevel();
        });
        levelUiController_->SetMoney(SaveController::GetMoney());
        Morvane::LogEvent(event);
        // Has to follow the save, because it reads the new levels and money from there.
        SetUpgradesUI();
    };
    // Uses the decision of the last refresh rather than asking again, so the button charges what
    // it shows.
    if (isUpgradeForAds_) {
        const auto onOutcome = Bind([deliver](bool watched) {
            if (watched) deliver(Morvane::Event::BuyUpgrade, 0);
        });
        // Passes `AdReward` because `deliver` logs `BuyUpgrade` itself; passing that event here
        // would log it twice. An ad that is not watched to its end changes nothing.
        Morvane::ShowRewardedAds(false, onOutcome, "buy_upgrade", Morvane::Event::AdReward);
        return;
    }
    deliver(Morvane::Event::Buy, price);
}

void StartLevelController::SetUI() {
    // Each call starts another endless routine, so a purchase refreshes through `SetUpgradesUI`
    // instead.
    StartRoutine(UpgradesButtonAnimated());
    SetUpgradesUI();
}

void StartLevelController::SetUpgradesUI() {
    const int kick = SaveController::GetKickLevel();
    const int score = SaveController::GetScoreLevel();
    const int speed = SaveController::GetSpeedLevel();
    const float step = roadGenerator_->finishStep;
    LevelUIController& ui = *levelUiController_;
    ui.SetKickUpgradeLevelText(SaturatingAdd(kick, 1));
    ui.SetSpeedUpgradeLevelText(SaturatingAdd(speed, 1));
    // With a step of 0.5, 10 default parts and score level 4, the text gets 5 + 2 = 7.
    ui.SetScoreUpgradeLevelText(step * roadGenerator_->defaultFinishPartCount + step * static_cast<float>(score));
    // Enables all the buttons before `ShowPrices` disables those that cost too much; the other
    // order would undo that.
    ui.EnableUpgradeButtons();

    // With the default of 5, levels 1, 2 and 1 plus one make 5, so an ad is due. The sum is
    // widened to 64 bits so that it cannot overflow. When no ad is ready, the upgrades are sold
    // for money instead.
    const bool adIsDue = (std::int64_t{kick} + score + speed + 1) % std::max(upgradesInRowAds, 1) == 0;
    isUpgradeForAds_ = adIsDue && Morvane::AdRewardedReady();
    if (isUpgradeForAds_) {
        ui.SetUpgradesAds();
    } else {
        ShowPrices();
    }
}

void StartLevelController::ShowPrices() {
    LevelUIController& ui = *levelUiController_;
    ui.SetKickUpgradePriceText(KickUpgradePrice());
    ui.SetScoreUpgradePriceText(ScoreUpgradePrice());
    ui.SetSpeedUpgradePriceText(SpeedUpgradePrice());
    for (const auto* tips : {&ui.KickUpgradeTips(), &ui.ScoreUpgradeTips(), &ui.SpeedUpgradeTips()}) {
        Utils::SetStateGameObjects(*tips, false);
    }

    const int money = SaveController::GetMoney();
    // A price equal to the money leaves the button enabled.
    if (KickUpgradePrice() > money) ui.DisableKickUpgradeButton();
    if (ScoreUpgradePrice() > money) ui.DisableScoreUpgradeButton();
    if (SpeedUpgradePrice() > money) ui.DisableSpeedUpgradeButton();
}

Routine StartLevelController::UpgradesButtonAnimated() {
    struct Hint {
        int price;
        LevelUIController::Objects LevelUIController::*tips;
    };

    while (true) {
        // This wait also keeps the endless loop yielding when no upgrade qualifies and the inner
        // waits are skipped.
        co_yield WaitSeconds{0.1f};
        // Money, prices and the ad decision are read once a pass, so a purchase during a pass
        // shows in the hints from the next one. A pass that lights all three takes 0.1 + 3 × 0.55
        // = 1.75 seconds of waiting.
        const int money = SaveController::GetMoney();
        const bool free = isUpgradeForAds_;
        const std::array hints{Hint{KickUpgradePrice(), &LevelUIController::kickUpgradeTips},
                               Hint{ScoreUpgradePrice(), &LevelUIController::scoreUpgradeTips},
                               Hint{SpeedUpgradePrice(), &LevelUIController::speedUpgradeTips}};
        for (const Hint& hint : hints) {
            if (!free && hint.price >= money) continue;
            co_yield WaitSeconds{0.05f};
            Utils::SetStateGameObjects(*levelUiController_.*hint.tips, true);
            co_yield WaitSeconds{0.5f};
            Utils::SetStateGameObjects(*levelUiController_.*hint.tips, false);
        }
    }
}
