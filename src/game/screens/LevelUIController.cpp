/*
 * Puts the values it is given into the screen's labels, bars and containers, and leaves the
 * decisions to its callers. The three upgrade offers go through `PriceTag`, a bundle of references
 * built for each call, so that price, icons and button change together. Two jobs run on as
 * routines after their call returns: hiding the praise label and counting the money towards a
 * goal.
 */
#include "game/screens/LevelUIController.h"

#include <utility>

#include "base/text/Format.h"
#include "engine/scene/Instantiate.h"
#include "game/helpers/Utils.h"

namespace {

constexpr float kFlyCoinSeconds = 2;

/// What an upgrade's button says it costs. Every price is shown through here.
struct PriceTag {
    // The fields are references, so a tag is good only while the widgets exist: build one for a
    // call and do not keep it.
    Button& button;
    Text& text;
    RawImage& adIcon;
    RawImage& secondIcon;
    RawImage& coinIcon;

    void ShowPrice(int price) const { Show(ToText(price), false); }
    void ShowFree() const { Show("Free", true); }

    void Show(std::string words, bool forAd) const {
        // A press aimed at the button while it asked for something else buys nothing, such as the second tap of a
        // double tap that lands after the first has raised the price. The words alone tell: only a free one is for an
        // ad.
        if (words != text.GetText()) button.ShowAnew();
        // Must follow the comparison, which needs the old text, and the move leaves `words`
        // unusable. Going from 100 to 150 shows the button anew, while setting 100 again leaves it
        // alone.
        text.SetText(std::move(words));
        // Both ad icons are the opposite of the coin, and all three are set each time, so nothing
        // of the previous offer stays on show.
        adIcon.Owner().SetActive(forAd);
        secondIcon.Owner().SetActive(forAd);
        coinIcon.Owner().SetActive(!forAd);
    }
};

PriceTag KickTag(const LevelUIController& ui) {
    // The order must match the fields of `PriceTag`. The three icons bind to the same type, so
    // swapping two would still compile and show the wrong one.
    return {*ui.kickUpgradeButton, *ui.kickUpgradePriceText, *ui.kickUpgradeAdsIcon, *ui.kickUpgradeRobloxIcon,
            *ui.kickUpgradeCoinIcon};
}

PriceTag ScoreTag(const LevelUIController& ui) {
    return {*ui.scoreUpgradeButton, *ui.scoreUpgradePriceText, *ui.scoreUpgradeAdsIcon, *ui.scoreUpgradeRobloxIcon,
            *ui.scoreUpgradeCoinIcon};
}

PriceTag SpeedTag(const LevelUIController& ui) {
    return {*ui.speedUpgradeButton, *ui.speedUpgradePriceText, *ui.speedUpgradeAdsIcon, *ui.speedUpgradeRobloxIcon,
            *ui.speedUpgradeCoinIcon};
}

// The tips go with the button, but `EnableUpgradeButtons` brings back only the press, not the
// tips.
void Disable(Button& button, const LevelUIController::Objects& tips) {
    button.interactable = false;
    Utils::SetStateGameObjects(tips, false);
}

}  // namespace

// The force elements and the pre-finish score are not set here, so they begin in whatever state
// the scene gives them.
void LevelUIController::OnCreate() {
    startElementsContainer->SetActive(true);
    levelElementsContainer->SetActive(false);
    finishElementsContainer->SetActive(false);
    preFinishElementsContainer->SetActive(false);
    greatLabel->Owner().SetActive(false);
}

void LevelUIController::HideStartElements() {
    startElementsContainer->SetActive(false);
    recService->Hide();
}

void LevelUIController::ShowLevelElements() {
    levelElementsContainer->SetActive(true);
}

void LevelUIController::HideLevelElements() {
    levelElementsContainer->SetActive(false);
}

void LevelUIController::ShowFinishElements() {
    finishElementsContainer->SetActive(true);
}

void LevelUIController::SetPreFinishElementsState(bool state) {
    preFinishElementsContainer->SetActive(state);
}

void LevelUIController::SetPreFinishForceElementsState(bool state) {
    preFinishForceElements->SetActive(state);
}

void LevelUIController::SetPreFinishScoreState(bool state) {
    preFinishScoreText->Owner().SetActive(state);
}

void LevelUIController::SetScore(int score) {
    scoreText->SetText(ToText(score));
}

void LevelUIController::SetCurrentLevel(int level) {
    currentLevelText->SetText(ToText(level));
}

void LevelUIController::SetVersionText(std::string version) {
    versionText->SetText(std::move(version));
}

void LevelUIController::SetBestScoreText(std::string text) {
    bestScoreText->SetText(std::move(text));
}

void LevelUIController::SetLevelProgress(float progress) {
    levelProgressSlider->SetValue(progress);
}

void LevelUIController::SetMoney(int money) {
    moneySection->SetMoney(money);
}

void LevelUIController::SetPreFinishScore(int score) {
    preFinishScoreText->SetText(ToText(score));
}

void LevelUIController::SetPreFinishCurrentLevel(int level) {
    preFinishCurrentLevelText->SetText(ToText(level));
}

void LevelUIController::SetPreFinishSlider(float value) {
    preFinishProgressBar->SetProgress(value);
}

// A score of 120 reads "120" in the main text and "+120" in the small one.
void LevelUIController::SetFinishScore(int score) {
    finishScoreText->SetText(ToText(score));
    smallFinishScoreText->SetText(Format("+{0}", score));
}

void LevelUIController::SetFinishLevelComplete(int level) {
    finishLevelCompeteText->SetText(Format("level {0} complete", level));
}

void LevelUIController::SetKickUpgradeLevelText(int level) {
    kickUpgradeLevelText->SetText(Format("lv. {0}", level));
}

void LevelUIController::SetSpeedUpgradeLevelText(int level) {
    speedUpgradeLevelText->SetText(Format("lv. {0}", level));
}

void LevelUIController::SetScoreUpgradeLevelText(float score) {
    // One decimal is kept, so a float such as 2.8000002 reads "x.2.8".
    scoreUpgradeLevelText->SetText(Format("x.{0:F1}", score));
}

void LevelUIController::SetKickUpgradePriceText(int price) {
    KickTag(*this).ShowPrice(price);
}

void LevelUIController::SetScoreUpgradePriceText(int price) {
    ScoreTag(*this).ShowPrice(price);
}

void LevelUIController::SetSpeedUpgradePriceText(int price) {
    SpeedTag(*this).ShowPrice(price);
}

void LevelUIController::SetUpgradesAds() {
    // An offer that already reads "Free" is not shown anew, so repeating this call does not
    // disturb its button. A later price call turns that one offer back to coins.
    for (const PriceTag& tag : {KickTag(*this), ScoreTag(*this), SpeedTag(*this)}) tag.ShowFree();
}

void LevelUIController::EnableUpgradeButtons() {
    // The list copies the handles, not the buttons, so the flag reaches the real widgets.
    for (const auto& button : {kickUpgradeButton, scoreUpgradeButton, speedUpgradeButton}) button->interactable = true;
}

void LevelUIController::DisableKickUpgradeButton() {
    Disable(*kickUpgradeButton, kickUpgradeTips);
}

void LevelUIController::DisableScoreUpgradeButton() {
    Disable(*scoreUpgradeButton, scoreUpgradeTips);
}

void LevelUIController::DisableSpeedUpgradeButton() {
    Disable(*speedUpgradeButton, speedUpgradeTips);
}

void LevelUIController::ShowGreatLabelToSeconds(float seconds, std::string text) {
    greatLabel->SetText(std::move(text));
    greatLabel->Owner().SetActive(true);
    // The call returns at once, and the routine takes the label down later.
    StartRoutine(HideGreatLabelAfter(seconds));
}

Routine LevelUIController::HideGreatLabelAfter(float seconds) {
    co_yield WaitSeconds{seconds};
    greatLabel->Owner().SetActive(false);
}

void LevelUIController::AnimationSetMoney(int goal) {
    // The old count has to stop first, or two routines would write the amount in turn. The new one
    // starts from the section's current money, not from the old goal: broken off at 70 on the way
    // to 100, a goal of 150 counts from 70.
    moneyCountUp_.Stop();
    moneyCountUp_ =
        StartRoutine(Utils::CountUp(moneySection->CurrentMoney(), goal, [this](int money) { SetMoney(money); }));
}

void LevelUIController::SpawnFlyCoin() {
    SceneObject& coin = Instantiate(*coinSourceObj, coinSourceObj->GetTransform().Parent());
    // Switched on explicitly, so the template itself can stay inactive in the scene.
    coin.SetActive(true);
    // Each call makes a coin of its own, and this delayed removal keeps them from piling up under
    // the template's parent.
    Destroy(coin, kFlyCoinSeconds);
}
