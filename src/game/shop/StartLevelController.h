#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

class LevelUIController;
class RoadGenerator;

/// The start screen's shop: three permanent upgrades, for money or now and then for an ad.
class StartLevelController final : public Component {
public:
    /// The first price of each upgrade, and what each purchase adds to it.
    int defaultKickPrice = 50;
    int kickStepUpgradePrice = 50;
    int defaultScorePrice = 50;
    int scoreStepUpgradePrice = 50;
    /// The score levels that one purchase brings; at least 1.
    int scoreUpgradesAtOnce = 2;
    int defaultSpeedPrice = 50;
    int speedStepUpgradePrice = 50;
    /// The upgrades cost an ad whenever their levels plus one add up to a multiple of this; at least 1.
    int upgradesInRowAds = 5;

    int KickUpgradePrice() const;
    int ScoreUpgradePrice() const;
    int SpeedUpgradePrice() const;

    /// For the buttons, which are disabled while the money does not cover the price.
    void BuyKickUpgrade();
    void BuyScoreUpgrade();
    void BuySpeedUpgrade();

    /// Starts the hints and refreshes the shop.
    void SetUI();
    /// Refreshes levels, prices, icons and buttons.
    void SetUpgradesUI();
    /// Lights the tips of the upgrades within reach, one after the other, without end.
    Routine UpgradesButtonAnimated();

    void OnCreate() override;
    void OnStart() override { SetUI(); }

private:
    /// Pays with money or an ad, then calls `raiseLevel` `levels` times.
    void Buy(int price, void (*raiseLevel)(), int levels);
    void ShowPrices();

    Ref<LevelUIController> levelUiController_;
    Ref<RoadGenerator> roadGenerator_;
    bool isUpgradeForAds_ = false;

    DESCRIBE(StartLevelController, (Component), defaultKickPrice, kickStepUpgradePrice, defaultScorePrice,
             scoreStepUpgradePrice, scoreUpgradesAtOnce, defaultSpeedPrice, speedStepUpgradePrice, upgradesInRowAds)
};
