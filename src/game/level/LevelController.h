#pragma once

#include <cstdint>
#include <vector>

#include "base/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

class CollectBoard;
class LevelUIController;
class PlayerMoveController;
class RoadGenerator;
class RoadPartColors;
class SwitchPanel;

/// The hub of one level: it picks the colour to collect, has the road built, waits for the first tap, keeps the score
/// and grants the second chance. Every level and every retry reloads the scene, and so has a new one.
/// Its object also carries the `LevelUIController`.
class LevelController final : public Component {
public:
    /// The palette: at least one colour, and at least as many as a road part has rows.
    std::vector<Color> colors;
    /// Of every fifth level, and of the battery bonus.
    Color bonusColor;
    Ref<Transform> playerPosition;
    /// The template, with a `PointLabel`, of the label that shows points gained.
    Ref<SceneObject> pointLabel;
    Ref<Transform> pointsContainer;
    float pointsMoveY = 10;
    float pointsTime = 2;
    Ref<RoadPartColors> startRoad;

    /// The colour to collect is now this one; the flag is set when the battery bonus begins.
    Event<Color, bool> ChangeMainColor;
    /// The battery bonus is over.
    Event<Color, bool> ReturnColor;
    Event<> LevelStart;
    /// True for a loss, false for a second chance.
    Event<bool> ChangeLose;

    bool IsLevelStart() const { return isLevelStart_; }
    void SetIsLevelStart(bool value) { isLevelStart_ = value; }
    bool IsLose() const { return isLose_; }
    void SetIsLose(bool value) { isLose_ = value; }
    bool IsSecondChanceGiven() const { return isSecondChanceGiven_; }
    void SetIsSecondChanceGiven(bool value) { isSecondChanceGiven_ = value; }

    int Score() const { return score_; }
    /// Also shows it.
    void SetScore(int score);
    void AddScore(int points, bool isAnimated);
    /// To the nearest whole number; a half goes to the even neighbour.
    int MultipliedScore(float multi) const;
    void MultiplyScore(float multi);
    void CollectCoin(SceneObject& coinObject);

    Color MainColor() const { return mainColor_; }
    /// During the battery bonus, the new colour waits for its end.
    void SetMainColor(Color color);
    /// What a block must match: the main colour, or the bonus colour during the battery bonus.
    Color CurrentMainColor() const { return currentMainColor_; }
    void SetCurrentMainColor(Color color) { currentMainColor_ = color; }
    void ActivateBatteryBonus();
    void ReturnMainColor();

    /// A loss is told once: a second report while the level is lost changes nothing.
    void Lose();
    /// Revives the runner when a rewarded ad is watched to its end.
    void GiveSecondChance();
    /// Fades out and reloads the scene, which then builds whatever level is saved.
    void Restart(bool isLose);

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void Revive();

    Ref<LevelUIController> levelUiController_;
    Ref<RoadGenerator> roadGenerator_;
    Ref<PlayerMoveController> playerMoveController_;
    Ref<SwitchPanel> switchPanel_;
    Ref<CollectBoard> collectBoard_;

    bool isLevelStart_ = false;
    /// The first picture that showed the level's screen.
    std::int64_t shownFrom_ = 0;
    bool isLose_ = false;
    bool isSecondChanceGiven_ = false;
    int score_ = 0;
    Color mainColor_;
    Color currentMainColor_;

    DESCRIBE(LevelController, (Component), colors, bonusColor, playerPosition, pointLabel, pointsContainer, pointsMoveY,
             pointsTime, startRoad)
};
