/*
 * Moves a `VirtualCamera` between poses with routines that each change its offset and screen
 * position a little, then wait. One routine runs from the start and adjusts the play pose to the
 * stack, while the level's start event and the finish calls launch the others. They share the same
 * camera values, so flags decide who may move it: `isPlay_` and `canMovingByStackSize_` for the
 * run, `currentCamTarget_` for the finish poses.
 */
#include "game/camera/CinematicCamera.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"
#include "game/finish/FinishLevelController.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"
#include "game/road/Block.h"

namespace {

/// Seconds between the steps of a move.
constexpr float kStep = 0.05f;
/// How far the camera's target stays behind the lead block.
constexpr float kTrailDistance = 10;

struct CurrentCinematicCamera {
    Ref<CinematicCamera> instance;
};

/// Lands exactly on `target` once that is within reach.
template <class T>
T MoveTowards(T value, T target, float reach) {
    // From 0.31 towards 0.4 with a reach of 0.005 the result is 0.315. A distance of 0 returns
    // `target` before the division.
    const float distance = glm::distance(value, target);
    return distance <= reach ? target : value + (target - value) / distance * reach;
}

// Each axis moves at full reach on its own, so the nearer one arrives first and then waits on its
// target.
Vec2 MoveEachTowards(Vec2 value, Vec2 target, float reach) {
    return {MoveTowards(value.x, target.x, reach), MoveTowards(value.y, target.y, reach)};
}

bool IsAt(Vec3 value, Vec3 target) {
    return glm::distance(value, target) < 1e-5f;
}

}  // namespace

Ref<CinematicCamera> CinematicCamera::Instance() {
    return RunState<CurrentCinematicCamera>().instance;
}

void CinematicCamera::OnCreate() {
    Time::SetTargetFrameRate(60);
    RunState<CurrentCinematicCamera>().instance = this;
}

void CinematicCamera::OnStart() {
    // Must come before `SetStartCamPos`, because `Offset` and `ScreenXY` write through this
    // reference.
    cineCamera_ = GetComponent<VirtualCamera>();
    levelController_ = Utils::FindComponent<LevelController>();
    levelController_->LevelStart.Add(this, &CinematicCamera::StartLevel);
    hiddenTarget_ = SceneObject::Create("HiddenTarget").GetTransform();
    SetStartCamPos();
    StartRoutine(SlowCameraMovingByStackSize());
}

void CinematicCamera::OnDestroy() {
    if (levelController_) levelController_->LevelStart.RemoveAll(this);
}

void CinematicCamera::SetStartCamPos() {
    // Ends the loops that test this flag at their next step, so they do not pull the camera away
    // from the start pose.
    isPlay_ = false;
    ScreenXY() = startCamScreenXY;
    Offset() = startCamFollowOffset;
}

void CinematicCamera::StartLevel() {
    StartRoutine(SetPlayCamPos());
}

Routine CinematicCamera::SetPlayCamPos() {
    isPlay_ = true;
    co_yield WaitSeconds{0.01f};
    while (isPlay_ && ScreenXY().x != playCamScreenXY.x && ScreenXY().y != playCamScreenXY.y &&
           !IsAt(Offset(), playCamFollowOffset)) {
        ScreenXY() = MoveEachTowards(ScreenXY(), playCamScreenXY, 0.005f);
        Offset() = Lerp(Offset(), playCamFollowOffset, 0.005f);
        co_yield WaitSeconds{kStep};
    }
}

void CinematicCamera::UpdateYCamOffsetByStackSize(float stackscale) {
    // Each change of the stack restarts the wait, so the camera stays put while pickups follow
    // each other closely.
    lastpickupItemCounter_ = pickupTimerCount;
    // The limit holds for each axis separately. A scale of 20 gives (1, 2), and one of 60 gives
    // (3, 6), cut to (3, 5). Back is negative x, hence the sign below.
    const Vec2 shift = glm::min(maxOffsetByStackSize, xyOffsetScaleByOneMeter * stackscale);
    savedPlayCamFollowOffset_ = {-shift.x, shift.y, 0};
}

Routine CinematicCamera::SlowCameraMovingByStackSize() {
    constexpr float kPass = 0.1f;
    // A function and not a value, since the stack's share can change while the routine waits.
    const auto target = [this] { return playCamFollowOffset + savedPlayCamFollowOffset_; };
    while (true) {
        co_yield WaitSeconds{kPass};
        if (lastpickupItemCounter_ > 0) {
            // With the default 0.4 this takes about four passes of 0.1 seconds.
            lastpickupItemCounter_ -= kPass;
            continue;
        }
        // Stops half a unit short of the target, so small changes of the stack do not move the
        // camera at all.
        while (isPlay_ && canMovingByStackSize_ && glm::distance(Offset(), target()) > 0.5f) {
            Offset() = Lerp(Offset(), target(), Time::Delta() * camAnimatedSpeed);
            // A pickup during the move goes back to the waiting above.
            if (lastpickupItemCounter_ > 0) break;
            co_yield WaitSeconds{kStep};
        }
    }
}

void CinematicCamera::SetFinishCam() {
    EnterFinishPose(camerapos1activated_, finishCamFollowOffset, finishCamScreenXY, CamPoses::Finish, 1);
}

void CinematicCamera::SetPunchCam(float speed) {
    EnterFinishPose(camerapos2activated_, attackPosCamFollowOffset, attackPoshCamScreenXY, CamPoses::Finish_Punch,
                    speed);
}

void CinematicCamera::SetWaitToSpectatPunchCam() {
    if (!EnterFinishPose(camerapos3activated_, waitToSpectateBlocksCamFollowOffset, waitToSpectateBlocksCamScreenXY,
                         CamPoses::Finish_back, 4)) {
        return;
    }
    hiddenTarget_->SetPosition(Player->Position());
    cineCamera_->follow = cineCamera_->lookAt = hiddenTarget_;
    StartRoutine(FollowToTheEnd());
}

bool CinematicCamera::EnterFinishPose(bool& activated, Vec3 followOffset, Vec2 screenXY, CamPoses target,
                                      float speedMult) {
    // Sets the flag and reads its old value in one step, so a repeated call starts no second
    // routine.
    if (std::exchange(activated, true)) return false;
    // Never set back here: after the first finish pose the stack no longer moves the camera.
    canMovingByStackSize_ = false;
    StartRoutine(SlowSetNewCamPos(followOffset, screenXY, target, speedMult));
    return true;
}

Routine CinematicCamera::SlowSetNewCamPos(Vec3 followOffset, Vec2 screenXY, CamPoses target, float speedMult) {
    currentCamTarget_ = target;
    co_yield WaitSeconds{0.01f};
    // A newer pose changes `currentCamTarget_` and so ends this loop, which keeps two routines
    // from pulling in different directions. The exact comparison of the screen position can
    // succeed because `MoveTowards` returns the target itself on arrival.
    while (currentCamTarget_ == target && (ScreenXY() != screenXY || !IsAt(Offset(), followOffset))) {
        ScreenXY() = MoveEachTowards(ScreenXY(), screenXY, 0.1f * speedMult);
        // With a multiplier of 4, as for the last pose, this is 0.8 units per step, or about 16
        // units per second.
        Offset() = MoveTowards(Offset(), followOffset, 0.2f * speedMult);
        co_yield WaitSeconds{kStep};
    }
}

Routine CinematicCamera::FollowToTheEnd() {
    co_yield WaitSeconds{0.5f};
    // Also ends the move to the previous pose, wherever it has got to.
    currentCamTarget_ = CamPoses::Finish_toend;
    // The speed grows by 0.5 each second and reaches 5 after about 8 seconds, so the share covered
    // per frame rises from 2% to 10%. The loop ends when there is no lead block.
    for (float speed = 1; finishG->LeadBlock(); speed = std::min(5.0f, speed + Time::Delta() * 0.5f)) {
        Vec3 position = hiddenTarget_->Position();
        // Only x follows, so a bouncing or sideways block does not shake the view. A block at 50
        // draws the target to 40.
        position.x =
            Lerp(position.x, finishG->LeadBlock()->GetTransform().Position().x - kTrailDistance, speed * 0.02f);
        hiddenTarget_->SetPosition(position);
        co_yield NextFrame{};
    }
}
