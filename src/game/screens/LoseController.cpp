/*
 * Follows the level's lose signal: a loss shows the screen, is logged, vibrates and starts the
 * restart button's pulse, while the opposite signal only hides the screen. The second chance
 * either counts down or is withdrawn at once, and both ways end in the same hiding method. The
 * subscription lasts from creation to destruction.
 */
#include "game/screens/LoseController.h"

#include <string>

#include "engine/animation/Tweens.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"
#include "game/save/SaveController.h"
#include "game/sdk/Morvane.h"

void LoseController::OnCreate() {
    loseContainer->SetActive(false);
    levelController_ = Utils::FindComponent<LevelController>();
    levelController_->ChangeLose.Add(this, &LoseController::Lose);
}

void LoseController::OnDestroy() {
    if (levelController_) levelController_->ChangeLose.Remove(this, &LoseController::Lose);
}

void LoseController::Lose(bool isLose) {
    loseContainer->SetActive(isLose);
    if (!isLose) return;

    Morvane::LogEvent(Morvane::Event::Lose);
    Utils::Vibrate(500);
    // The offer needs both a chance not yet given and a rewarded ad that is ready now.
    if (levelController_->IsSecondChanceGiven() || !Morvane::AdRewardedReady()) {
        DisableSecondChangeButton();
    } else {
        StartRoutine(CounterSecondChance());
    }
    PulseRestartButton();
}

void LoseController::DisableSecondChangeButton() {
    secondChangeButtonObject->SetActive(false);
    secondChangeTimerText->Owner().SetActive(false);
}

Routine LoseController::CounterSecondChance() {
    for (int left = secondChangeSeconds; left > 0; --left) {
        secondChangeTimerText->SetText(std::to_string(left));
        // With 10 seconds the fill steps from 1 through 0.9 down to 0.1; the casts prevent an
        // integer division.
        timerImage->fillAmount = static_cast<float>(left) / static_cast<float>(secondChangeSeconds);
        co_yield WaitSeconds{1};
    }
    DisableSecondChangeButton();
}

void LoseController::PulseRestartButton() {
    // The pulse loops without end, so an earlier one has to stop before another drives the same
    // alpha.
    pulse_.Stop();
    restartButtonGroup->alpha = 1;
    pulse_ = FadeTo(*restartButtonGroup, 0, 1).Then(FadeTo(*restartButtonGroup, 1, 1)).Loop().Play(*this);
}
