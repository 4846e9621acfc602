#pragma once

#include <cstdint>

#include "engine/animation/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

class FinishLevelController;
class LevelController;

/// Frames the level, by moving the offset and the aim of the `VirtualCamera` on its object from pose to pose in small
/// timed steps. During the run it backs away as the stack grows; after the kick it trails the lead block.
class CinematicCamera final : public Component {
public:
    enum class CamPoses : std::int32_t { Start, Play, Finish, Finish_Punch, Finish_back, Finish_toend };

    /// Each pose is an offset from the target, and the target's place on the screen.
    static constexpr Vec3 startCamFollowOffset{-3.58f, 1.53f, -1.32f};
    static constexpr Vec2 startCamScreenXY{0.31f, 0.71f};
    static constexpr Vec3 playCamFollowOffset{-4.12f, 1.76f, -1.8f};
    static constexpr Vec2 playCamScreenXY{0.4f, 0.74f};
    static constexpr Vec3 finishCamFollowOffset{-3.58f, 1.53f, -1.32f};
    static constexpr Vec2 finishCamScreenXY{0.32f, 0.72f};
    static constexpr Vec3 attackPosCamFollowOffset{-0.5f, 1, -2};
    static constexpr Vec2 attackPoshCamScreenXY{0.32f, 0.72f};
    static constexpr Vec3 waitToSpectateBlocksCamFollowOffset{-5, 3.5f, -1.32f};
    static constexpr Vec2 waitToSpectateBlocksCamScreenXY{0.31f, 0.71f};

    /// How far back (x) and up (y) the stack pushes the camera: at most, and for each metre of its height.
    Vec2 maxOffsetByStackSize{3, 5};
    Vec2 xyOffsetScaleByOneMeter{0.05f, 0.1f};
    /// Seconds for which the stack must stay as it is before the camera moves.
    float pickupTimerCount = 0.4f;
    float camAnimatedSpeed = 4;
    Ref<Transform> Player;
    Ref<FinishLevelController> finishG;

    /// The one of the loaded scene.
    static Ref<CinematicCamera> Instance();

    void SetStartCamPos();
    void StartLevel();
    void UpdateYCamOffsetByStackSize(float stackscale);

    /// Each of the three acts only at its first call.
    void SetFinishCam();
    void SetPunchCam(float speed);
    void SetWaitToSpectatPunchCam();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// False when `activated` says that this pose was entered before.
    bool EnterFinishPose(bool& activated, Vec3 followOffset, Vec2 screenXY, CamPoses target, float speedMult);

    Routine SetPlayCamPos();
    Routine SlowCameraMovingByStackSize();
    /// Ends on arrival, or when another pose takes over.
    Routine SlowSetNewCamPos(Vec3 followOffset, Vec2 screenXY, CamPoses target, float speedMult);
    Routine FollowToTheEnd();

    Vec3& Offset() const { return cineCamera_->mount.offset; }
    Vec2& ScreenXY() const { return cineCamera_->aim.screenPosition; }

    Ref<VirtualCamera> cineCamera_;
    Ref<LevelController> levelController_;
    /// What the camera follows after the kick.
    Ref<Transform> hiddenTarget_;

    bool isPlay_ = false;
    float lastpickupItemCounter_ = 0;
    /// What the stack's height adds to the play pose.
    Vec3 savedPlayCamFollowOffset_;
    bool canMovingByStackSize_ = true;
    CamPoses currentCamTarget_ = CamPoses::Start;
    bool camerapos1activated_ = false;
    bool camerapos2activated_ = false;
    bool camerapos3activated_ = false;

    DESCRIBE(CinematicCamera, (Component), maxOffsetByStackSize, xyOffsetScaleByOneMeter, pickupTimerCount,
             camAnimatedSpeed, Player, finishG)
};
