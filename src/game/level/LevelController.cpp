/*
 * Runs a level from building the road to reloading the scene. OnStart picks the colour and
 * generates the road, OnFrame turns the first accepted tap into the start, and calls about score,
 * colour and loss update the state here before they go on to the UI or out as events. Two colours
 * are kept: mainColor_ outlasts a battery bonus, while currentMainColor_ is the one that counts
 * now.
 */
#include "game/level/LevelController.h"

#include <cmath>

#include "base/numbers/Saturating.h"
#include "base/text/Format.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "game/helpers/EnumerableExtensions.h"
#include "game/helpers/Utils.h"
#include "game/loading/SwitchPanel.h"
#include "game/road/RoadGenerator.h"
#include "game/road/RoadPartColors.h"
#include "game/runner/PlayerMoveController.h"
#include "game/save/SaveController.h"
#include "game/screens/LevelUIController.h"
#include "game/screens/PointLabel.h"
#include "game/sdk/Morvane.h"
#include "game/sound/AudioManager.h"
#include "game/stack/CollectBoard.h"

namespace {

constexpr int kBonusLevelPeriod = 5;

}  // namespace

void LevelController::OnCreate() {
    // The scene is built after a frame's drawing, so it is first seen in the next picture.
    shownFrom_ = Input::PicturesShown() + 1;
    levelUiController_ = GetComponent<LevelUIController>();
    roadGenerator_ = Utils::FindComponent<RoadGenerator>();
    playerMoveController_ = Utils::FindComponent<PlayerMoveController>();
    switchPanel_ = Utils::FindComponent<SwitchPanel>();
    collectBoard_ = Utils::FindComponent<CollectBoard>();
}

void LevelController::OnStart() {
    const int level = SaveController::GetCurrentLevel();
    levelUiController_->SetMoney(SaveController::GetMoney());
    levelUiController_->SetVersionText(Format("version {0}", Application::kVersion));
    levelUiController_->SetScore(score_);
    levelUiController_->SetCurrentLevel(level);
    Morvane::Init();

    // Levels 5, 10 and 15 leave no remainder and get the bonus road; level 7 leaves 2 and gets a
    // random palette colour.
    if (level % kBonusLevelPeriod != 0) {
        mainColor_ = EnumerableExtensions::GetRandomElement(colors);
        roadGenerator_->Generate(mainColor_, OtherColors(colors, mainColor_));
    } else {
        mainColor_ = bonusColor;
        roadGenerator_->GenerateBonus(bonusColor);
    }
    currentMainColor_ = mainColor_;
    startRoad->Colorize(mainColor_, {});
    // Raised with the flag clear, so blocks keep the colours that the road gave them.
    ChangeMainColor.Raise(mainColor_, false);
}

void LevelController::OnPhysicsStep() {
    levelUiController_->SetLevelProgress(InverseLerp(roadGenerator_->StartPosition().x,
                                                     roadGenerator_->FinishPosition().x, playerPosition->Position().x));
}

void LevelController::OnFrame() {
    // A press made before this screen was seen, such as the second tap of a double tap on the last screen's Continue,
    // was aimed at that screen.
    if (isLevelStart_ || !Input::PointerWentDown() || Input::PointerPressPicture() < shownFrom_ ||
        Utils::IsPointerOverUIObject())
        return;
    // While this is set, later taps no longer start the level.
    isLevelStart_ = true;
    levelUiController_->HideStartElements();
    levelUiController_->ShowLevelElements();
    LevelStart.Raise();
    AudioManager::Manager()->Play("level_start");
}

void LevelController::SetScore(int score) {
    score_ = score;
    levelUiController_->SetScore(score_);
}

void LevelController::AddScore(int points, bool isAnimated) {
    // A sum too large for an int stops at the limit instead of wrapping to a negative score.
    SetScore(SaturatingAdd(score_, points));
    if (!isAnimated) return;
    PointLabel::Spawn(*pointLabel, pointsContainer.Get(), points, pointsTime, pointsMoveY);
}

int LevelController::MultipliedScore(float multi) const {
    // A score of 3 at 1.5 gives 4.5 and so 4, while 5 at 1.5 gives 7.5 and so 8.
    return SaturatingCast<int>(std::nearbyint(static_cast<float>(score_) * multi));
}

void LevelController::MultiplyScore(float multi) {
    // The result replaces the score, so a second call compounds: 10 at 1.5 becomes 15, then 22.
    SetScore(MultipliedScore(multi));
}

void LevelController::CollectCoin(SceneObject& coinObject) {
    levelUiController_->SpawnFlyCoin();
    AddScore(1, false);
    Destroy(coinObject);
    AudioManager::Manager()->Play("collect_coin");
}

void LevelController::SetMainColor(Color color) {
    mainColor_ = color;
    // The new colour is already stored, so ReturnMainColor announces it when the bonus ends.
    if (collectBoard_->IsBonusBatteryActive()) return;
    currentMainColor_ = color;
    ChangeMainColor.Raise(color, false);
}

void LevelController::ActivateBatteryBonus() {
    // mainColor_ stays as it was, for ReturnMainColor to restore.
    currentMainColor_ = bonusColor;
    ChangeMainColor.Raise(bonusColor, true);
}

void LevelController::ReturnMainColor() {
    currentMainColor_ = mainColor_;
    ReturnColor.Raise(mainColor_, false);
}

void LevelController::Lose() {
    // A runner stopped by a wrong block can still be hit by a moving obstacle, and that is the same loss.
    if (isLose_) return;
    isLose_ = true;
    levelUiController_->HideLevelElements();
    ChangeLose.Raise(true);
}

void LevelController::GiveSecondChance() {
    const auto onOutcome = [this](bool watched) {
        // An ad that is not watched through leaves the level lost.
        if (watched) Revive();
    };
    Morvane::ShowRewardedAds(true, Bind(onOutcome), "second_chance", Morvane::Event::AdReward);
}

void LevelController::Revive() {
    Morvane::LogEvent(Morvane::Event::SecondChance);
    // Cleared before the event, so listeners that ask see a running level, and a later loss is
    // reported again.
    isLose_ = false;
    isSecondChanceGiven_ = true;
    levelUiController_->ShowLevelElements();
    ChangeLose.Raise(false);
    playerMoveController_->ResetPlayerPositionOnPathSegment();
    collectBoard_->SetOnBattery();
    collectBoard_->StackBlocks();
}

// The flag is ignored, so both values reload the same scene.
void LevelController::Restart(bool) {
    switchPanel_->FadeToLevel(kLevelScene);
}
