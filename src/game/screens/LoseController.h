#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "game/Game.h"

class LevelController;

/// Runs the lose screen and its offer of a second chance. Its own object stays active while the screen is hidden.
class LoseController final : public Component {
public:
    Ref<Text> secondChangeTimerText;
    Ref<SceneObject> secondChangeButtonObject;
    Ref<CanvasGroup> restartButtonGroup;
    int secondChangeSeconds = 10;
    Ref<SceneObject> loseContainer;
    /// Its fill shows the time left.
    Ref<Image> timerImage;

    void Lose(bool isLose);
    void DisableSecondChangeButton();
    Routine CounterSecondChance();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void PulseRestartButton();

    Ref<LevelController> levelController_;
    TweenHandle pulse_;

    DESCRIBE(LoseController, (Component), secondChangeTimerText, secondChangeButtonObject, restartButtonGroup,
             secondChangeSeconds, loseContainer, timerImage)
};
