#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "game/Game.h"
#include "game/finish/FinishProgress.h"
#include "game/screens/MoneySection.h"
#include "monetization/crosspromo/RecommendedGamesService.h"

/// The screens of a level, as a passive view that the level, the stack, the finish and the shop write to. It lives on
/// the level's object.
class LevelUIController final : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<Plugins::RecommendedGamesBlock::Scripts::RecommendedGamesService> recService;
    Ref<SceneObject> startElementsContainer, levelElementsContainer, finishElementsContainer,
        preFinishElementsContainer;
    Ref<MoneySection> moneySection;
    Ref<Text> versionText, scoreText, bestScoreText, currentLevelText;
    Ref<Slider> levelProgressSlider;

    Ref<Text> kickUpgradeLevelText, kickUpgradePriceText, scoreUpgradeLevelText, scoreUpgradePriceText,
        speedUpgradeLevelText, speedUpgradePriceText;
    /// An upgrade shows its first two icons while it is offered for an ad, and its coin beside a price.
    Ref<RawImage> kickUpgradeAdsIcon, kickUpgradeRobloxIcon, kickUpgradeCoinIcon, scoreUpgradeAdsIcon,
        scoreUpgradeRobloxIcon, scoreUpgradeCoinIcon, speedUpgradeAdsIcon, speedUpgradeRobloxIcon, speedUpgradeCoinIcon;
    Ref<Button> kickUpgradeButton, scoreUpgradeButton, speedUpgradeButton;
    Objects kickUpgradeTips, scoreUpgradeTips, speedUpgradeTips;

    Ref<Text> greatLabel;
    Ref<FinishProgress> preFinishProgressBar;
    Ref<Text> finishScoreText, smallFinishScoreText, finishLevelCompeteText;
    Ref<Text> preFinishScoreText, preFinishCurrentLevelText;
    Ref<SceneObject> preFinishForceElements;
    /// An inactive object with a `FlyCoin`.
    Ref<SceneObject> coinSourceObj;

    const Objects& KickUpgradeTips() const { return kickUpgradeTips; }
    const Objects& ScoreUpgradeTips() const { return scoreUpgradeTips; }
    const Objects& SpeedUpgradeTips() const { return speedUpgradeTips; }

    /// Hides the cross-promotion block too.
    void HideStartElements();
    void ShowLevelElements();
    void HideLevelElements();
    void ShowFinishElements();
    void SetPreFinishElementsState(bool state);
    void SetPreFinishForceElementsState(bool state);
    void SetPreFinishScoreState(bool state);

    void SetScore(int score);
    void SetCurrentLevel(int level);
    void SetVersionText(std::string version);
    void SetBestScoreText(std::string text);
    void SetLevelProgress(float progress);
    void SetMoney(int money);
    void SetPreFinishScore(int score);
    void SetPreFinishCurrentLevel(int level);
    void SetPreFinishSlider(float value);
    void SetFinishScore(int score);
    void SetFinishLevelComplete(int level);

    void SetKickUpgradeLevelText(int level);
    void SetSpeedUpgradeLevelText(int level);
    void SetScoreUpgradeLevelText(float score);
    void SetKickUpgradePriceText(int price);
    void SetScoreUpgradePriceText(int price);
    void SetSpeedUpgradePriceText(int price);
    /// Shows all three upgrades as free for an ad.
    void SetUpgradesAds();
    void EnableUpgradeButtons();
    /// These also put out the upgrade's tips.
    void DisableKickUpgradeButton();
    void DisableScoreUpgradeButton();
    void DisableSpeedUpgradeButton();

    /// Each call hides the label when its own time is up, whatever was shown since.
    void ShowGreatLabelToSeconds(float seconds, std::string text);
    /// Counts up from the amount shown, in place of a count-up that still runs.
    void AnimationSetMoney(int goal);
    void SpawnFlyCoin();

    void OnCreate() override;

private:
    Routine HideGreatLabelAfter(float seconds);

    RoutineHandle moneyCountUp_;

    DESCRIBE(LevelUIController, (Component), recService, startElementsContainer, levelElementsContainer,
             finishElementsContainer, preFinishElementsContainer, moneySection, versionText, scoreText, bestScoreText,
             currentLevelText, levelProgressSlider, kickUpgradeLevelText, kickUpgradePriceText, scoreUpgradeLevelText,
             scoreUpgradePriceText, speedUpgradeLevelText, speedUpgradePriceText, kickUpgradeAdsIcon,
             kickUpgradeRobloxIcon, kickUpgradeCoinIcon, scoreUpgradeAdsIcon, scoreUpgradeRobloxIcon,
             scoreUpgradeCoinIcon, speedUpgradeAdsIcon, speedUpgradeRobloxIcon, speedUpgradeCoinIcon, kickUpgradeButton,
             scoreUpgradeButton, speedUpgradeButton, kickUpgradeTips, scoreUpgradeTips, speedUpgradeTips, greatLabel,
             preFinishProgressBar, finishScoreText, smallFinishScoreText, finishLevelCompeteText, preFinishScoreText,
             preFinishCurrentLevelText, preFinishForceElements, coinSourceObj)
};
