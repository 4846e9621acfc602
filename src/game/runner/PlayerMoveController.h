#pragma once

#include <memory>
#include <vector>

#include "engine/animation/BezierPath.h"
#include "engine/animation/StateAnimator.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/Game.h"

namespace Engine {
class Collider;
}

class CollectBoard;
class FinishLevelController;
class LevelController;
class RoadGenerator;

/// The runner: it follows the road's paths from one to the next, goes sideways as the player drags, and kicks its stack
/// at the end of the run-up. Its object is tagged `Tags::kPlayer`; below it are the `CollectBoard`, a
/// `PlayerDearTrigger` and the figure, "Skin". Every mesh below it takes the colour to collect.
class PlayerMoveController final : public Component {
public:
    /// The metres that a drag across `screenSizeMove` of the screen is worth, and the rate of the sideways easing.
    float moveSpeed = 3;
    /// Metres a second, and what each level of the speed upgrade adds.
    float forwardSpeed = 3;
    float upgradeForwardSpeed = 0.1f;
    /// The path that it is on; at first the start road's.
    Ref<BezierPath> closetPath;
    Vec3 pathOffset;
    /// Degrees taken off the path's rotation.
    Vec3 rotationOffset;
    /// A drag that would take it this far from the middle is dropped.
    float possibleMoveDistance = 1;
    /// The kick's force, and what each level of the kick upgrade adds with a full force bar.
    float defaultForcePushOnFinish = 2;
    float upgradeForceStep = 0.5f;
    float screenSizeMove = 0.7f;
    Ref<MeshRenderer> playerMeshRenderer;
    Ref<StateAnimator> animator;
    std::shared_ptr<const AnimationGraph> idleAnimation;
    /// Has two layers, and on the first the state "Kick", whose speed is the parameter "KickSpeedMult".
    std::shared_ptr<const AnimationGraph> runAnimation;
    float timeSpeedupDurationInSeconds = 1;

    /// False from hitting an obstacle until a second chance.
    bool live = true;
    /// Metres to the right of the path, towards -z.
    float currentRoadMove = 0;
    /// Metres along `closetPath`.
    float lastDistance = 0;

    ::CollectBoard& CollectBoard() const { return *collectBoard_; }

    void StartLevel();
    void FindPaths();
    void UpdatePlayerColor(Color color, bool isBonus);

    /// Reacts to a gate, the finish zone or an obstacle.
    void PossibleDeadTrigger(Collider& other);

    /// Brings it back to life at the start of its path, with the game speeding up from a standstill.
    void ResetPlayerPositionOnPathSegment();
    /// On the path itself, without the offsets.
    void InstantlySetPlayerPositionAndRotationFromDistanceOnPath(float distance);
    void PlayTimeSpeedupAnimation();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsAtPathEnd() const { return lastDistance >= closetPath->Length(); }
    void HopToNextPath();
    void Steer();
    void MoveAlongPath();
    void TurnAsPath(float distance);
    Routine Kick();

    Ref<RoadGenerator> roadGenerator_;
    Ref<LevelController> levelController_;
    Ref<FinishLevelController> finishLevelController_;
    Ref<::CollectBoard> collectBoard_;

    std::vector<Ref<BezierPath>> paths_;
    float currentForwardSpeed_ = 0;
    /// Where the pointer was at the last steering step.
    Vec2 firstClickPosition_;
    bool ispunchstarted_ = false;

    DESCRIBE(PlayerMoveController, (Component), moveSpeed, forwardSpeed, upgradeForwardSpeed, closetPath, pathOffset,
             rotationOffset, possibleMoveDistance, defaultForcePushOnFinish, upgradeForceStep, screenSizeMove,
             playerMeshRenderer, animator, idleAnimation, runAnimation, timeSpeedupDurationInSeconds)
};
