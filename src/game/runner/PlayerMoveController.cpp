/*
 * Moves the runner by distance along a path: `OnFrame` hops on when a path ends, turns the drag
 * into a sideways offset, advances `lastDistance` and places the object from these. Events prepare
 * it: `GenerateComplete` fills `paths_`, without which no hop finds a path, and `LevelStart` sets
 * the speed. Contacts come in through `PossibleDeadTrigger`, and the kick at the end runs as a
 * routine beside the frames.
 */
#include "game/runner/PlayerMoveController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "game/camera/CinematicCamera.h"
#include "game/finish/FinishLevelController.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"
#include "game/road/RoadGenerator.h"
#include "game/road/SwitchColorPart.h"
#include "game/save/SaveController.h"
#include "game/stack/CollectBoard.h"

namespace {

/// The share of the kick's animation at which the foot meets the stack.
constexpr float kKickImpact = 0.3f;

}  // namespace

void PlayerMoveController::OnCreate() {
    roadGenerator_ = Utils::FindComponent<RoadGenerator>();
    levelController_ = Utils::FindComponent<LevelController>();
    finishLevelController_ = Utils::FindComponent<FinishLevelController>();
    collectBoard_ = Owner().GetComponentInChildren<::CollectBoard>();

    levelController_->ChangeMainColor.Add(this, &PlayerMoveController::UpdatePlayerColor);
    levelController_->ReturnColor.Add(this, &PlayerMoveController::UpdatePlayerColor);
    levelController_->LevelStart.Add(this, &PlayerMoveController::StartLevel);
    roadGenerator_->GenerateComplete.Add(this, &PlayerMoveController::FindPaths);
}

void PlayerMoveController::OnStart() {
    animator->SetGraph(idleAnimation);
}

// Undoes the subscriptions of `OnCreate`, so that no event calls a runner that is gone.
void PlayerMoveController::OnDestroy() {
    if (roadGenerator_) roadGenerator_->GenerateComplete.RemoveAll(this);
    if (!levelController_) return;
    levelController_->ChangeMainColor.RemoveAll(this);
    levelController_->ReturnColor.RemoveAll(this);
    levelController_->LevelStart.RemoveAll(this);
}

void PlayerMoveController::StartLevel() {
    animator->SetGraph(runAnimation);
    // Speed level 5 gives 3 + 0.1 * 5 = 3.5 by default. It is read once here, so a later upgrade
    // counts from the next start.
    currentForwardSpeed_ = forwardSpeed + upgradeForwardSpeed * static_cast<float>(SaveController::GetSpeedLevel());
    // The press that starts the level begins a drag, also when this frame's step has already been taken.
    firstClickPosition_ = Input::PointerPosition();
}

void PlayerMoveController::FindPaths() {
    const std::vector<BezierPath*> found = Scenes::FindAll<BezierPath>();
    paths_.assign(found.begin(), found.end());
}

void PlayerMoveController::UpdatePlayerColor(Color color, bool) {
    playerMeshRenderer->SetColor(MeshRenderer::kBaseColor, color);
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetColor(MeshRenderer::kBaseColor, color);
    }
}

void PlayerMoveController::OnFrame() {
    if (!levelController_->IsLevelStart() || levelController_->IsLose()) return;
    const bool isFinishing = finishLevelController_->IsFinishing();
    // In the finish zone the runner no longer hops or steers: it keeps its sideways offset and
    // goes on to the end of the path it is on.
    if (!isFinishing) {
        if (IsAtPathEnd()) HopToNextPath();
        Steer();
    }
    lastDistance += currentForwardSpeed_ * Time::Delta();
    MoveAlongPath();

    if (!isFinishing || finishLevelController_->IsFinish()) return;
    CinematicCamera::Instance()->SetFinishCam();
    // The exchange gives back the old flag, so only the first frame at the path's end starts the
    // kick.
    if (IsAtPathEnd() && !std::exchange(ispunchstarted_, true)) StartRoutine(Kick());
}

void PlayerMoveController::HopToNextPath() {
    const Vec3 position = GetTransform().Position();
    Ref<BezierPath> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<BezierPath>& path : paths_) {
        // Only the current path is left out. An earlier one stays a candidate, so the choice
        // relies on the next path lying nearer to the runner than any already travelled.
        if (path == closetPath) continue;
        const float distance = glm::distance(position, path->ClosestPoint(position));
        if (distance > nearestDistance) continue;
        nearest = path;
        nearestDistance = distance;
    }
    if (!nearest) return;
    closetPath = nearest;
    // The overshoot is dropped: at 10.3 on a path of 10 metres, the next one still begins at 0.
    lastDistance = 0;
}

void PlayerMoveController::Steer() {
    const Vec2 pointer = Input::PointerPosition();
    // A new press resets the reference, so the jump from where the last one was released does not
    // count as a drag.
    if (Input::PointerWentDown()) firstClickPosition_ = pointer;
    if (!Input::PointerHeld()) return;

    // By default, on a screen 1000 pixels wide, 70 pixels give 70 / 700 = 0.1, which is worth 3 *
    // 0.1 = 0.3 metres.
    const float drag = (pointer.x - firstClickPosition_.x) / (screenSizeMove * static_cast<float>(Screen::Width()));
    const float candidate = currentRoadMove + moveSpeed * drag;
    if (std::abs(candidate) < possibleMoveDistance) currentRoadMove = candidate;
    // Moves on even when the step was dropped, so a drag beyond the edge builds up no debt and
    // turning back answers at once.
    firstClickPosition_ = pointer;
}

void PlayerMoveController::MoveAlongPath() {
    Vec3 target = closetPath->PointAt(lastDistance) + pathOffset - Vec3(0, 0, currentRoadMove);
    // Only z is eased, while x and y follow the path exactly. At the default speed and 60 frames a
    // second the share is 3 / 60 = 0.05, so a gap of 1 metre shrinks by 5 centimetres in that
    // frame.
    target.z = Lerp(GetTransform().Position().z, target.z, Time::Delta() * moveSpeed);
    GetTransform().SetPosition(target);
    TurnAsPath(lastDistance);
}

void PlayerMoveController::TurnAsPath(float distance) {
    // The runner faces along its own x axis and the path along its z, so pitch and roll change places.
    const Vec3 path = ToEuler(closetPath->RotationAt(distance));
    // With no offset, a path rotation of (10, 90, 0) turns the runner to (0, 90, -10).
    GetTransform().SetEulerAngles({path.z - rotationOffset.z, path.y - rotationOffset.y, -path.x - rotationOffset.x});
}

void PlayerMoveController::PossibleDeadTrigger(Collider& other) {
    if (auto* gate = other.GetComponent<SwitchColorPart>()) gate->ChangeMainColor();
    if (other.Owner().Tag() == Tags::kFinish) finishLevelController_->Finishing();
    // `live` falls at the first obstacle, so touching another neither loses the level again nor
    // releases the blocks twice.
    if (other.Owner().Tag() == Tags::kDead && live) {
        live = false;
        levelController_->Lose();
        collectBoard_->RealizeBlocks();
    }
}

void PlayerMoveController::ResetPlayerPositionOnPathSegment() {
    live = true;
    currentRoadMove = 0;
    lastDistance = 0;
    // Placed directly, because `MoveAlongPath` alone would ease z from the place of the crash.
    InstantlySetPlayerPositionAndRotationFromDistanceOnPath(lastDistance);
    PlayTimeSpeedupAnimation();
}

void PlayerMoveController::InstantlySetPlayerPositionAndRotationFromDistanceOnPath(float distance) {
    GetTransform().SetPosition(closetPath->PointAt(distance));
    TurnAsPath(distance);
}

void PlayerMoveController::PlayTimeSpeedupAnimation() {
    // Without an owner, so that a change of scene cannot leave the game in slow motion.
    Tween::Value(0, 1, timeSpeedupDurationInSeconds, Time::SetScale).Unscaled().Play();
}

Routine PlayerMoveController::Kick() {
    const auto kickLevel = static_cast<float>(SaveController::GetKickLevel());
    animator->SetLayerWeight(1, 0);
    // Kick level 5 doubles the speed, and from level 10 on it stays at 3.
    animator->SetFloat("KickSpeedMult", std::min(3.0f, kickLevel / 5 + 1));
    animator->Play("Kick");
    Transform& skin = Ref(Owner().FindChild("Skin"))->GetTransform();
    skin.SetLocalPosition(skin.LocalPosition() + Vec3(-0.9f, 0, 0));
    CinematicCamera::Instance()->SetPunchCam(std::min(2.0f, kickLevel / 10) + 1);

    // Without this wait the first `NormalizedTime` read could still belong to the animation before
    // the kick.
    co_yield WaitSeconds{0.1f};
    while (animator->NormalizedTime() < kKickImpact) co_yield WaitSeconds{0.05f};

    CinematicCamera::Instance()->SetWaitToSpectatPunchCam();
    // By default, kick level 4 with a force of 0.5 gives 2 + 0.5 * 4 * 0.5 = 3. At level 0 the
    // force bar adds nothing.
    collectBoard_->PushBlocks(defaultForcePushOnFinish +
                              upgradeForceStep * kickLevel * finishLevelController_->ForceOnFinishing());
    finishLevelController_->Finish();
}
