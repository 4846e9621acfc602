#include "content/scenes/GameScenes.h"

#include "content/screens/LevelScreens.h"
#include "content/screens/LoadingScreen.h"
#include "content/world/Palette.h"
#include "content/world/Particles.h"
#include "content/world/finish/FinishTemplates.h"
#include "content/world/road/RoadParts.h"
#include "content/world/runner/Runner.h"
#include "content/world/scenery/Scenery.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Scenes.h"
#include "game/camera/CinematicCamera.h"
#include "game/finish/FinishLevelController.h"
#include "game/level/LevelController.h"
#include "game/road/RoadPartColors.h"
#include "game/runner/PlayerMoveController.h"
#include "game/save/SaveController.h"
#include "game/stack/CollectBoard.h"

namespace Content {

namespace {

void BuildRoad(LevelController& level, PlayerMoveController& runner) {
    SceneObject& start = BuildStartRoad();
    level.startRoad = start.GetComponent<RoadPartColors>();
    runner.closetPath = start.GetComponentInChildren<BezierPath>(Inactive::Include);

    auto& road = level.Owner().AddComponent<RoadGenerator>();
    road.startPart = start;
    road.roadParts = LoadRoadParts();
    road.finishRoad = Resources::Load<SceneObject>(kRunUpTemplate);
    road.finishPart = Resources::Load<SceneObject>(kSegmentTemplate);
    road.finishDonePart = Resources::Load<SceneObject>(kEndWallTemplate);
}

/// The director's poses are fixed offsets. The points they are measured from lift the camera enough to read the road.
void BuildCameraDirector(SceneObject& runner, FinishLevelController& finish) {
    SceneObject& object = SceneObject::Create("CameraDirector");
    auto& view = object.AddComponent<VirtualCamera>();
    view.follow = AddNode(runner, "CameraMount", {-0.6f, 1.5f, -0.15f}).GetTransform();
    view.lookAt = AddNode(runner, "CameraAim", {0, 0.15f, -0.3f}).GetTransform();
    view.fieldOfView = 64;
    view.easeSeconds = 0.22f;
    view.lagSeconds.z = 0.09f;

    auto& director = object.AddComponent<CinematicCamera>();
    // Where the camera sets out from after the kick: high enough to read the segments.
    director.Player = AddNode(runner, "Lookout", {0, 2.4f, -0.8f}).GetTransform();
    director.finishG = finish;
    director.xyOffsetScaleByOneMeter = {0.36f, 0.2f};
    // From further back, the stack would hide the lanes to its left.
    director.maxOffsetByStackSize = {1.7f, 1.5f};
    director.pickupTimerCount = 0;
}

void BuildLevelScene() {
    // These two come first: every block and segment searches the scene for them.
    auto& level = SceneObject::Create("Level").AddComponent<LevelController>();
    auto& finish = level.Owner().AddComponent<FinishLevelController>();
    level.colors.assign(Palette::kBlocks.begin(), Palette::kBlocks.end());
    level.bonusColor = Palette::kBonus;
    // Five taps a second fill the bar in some two and a half seconds; two only hold it.
    finish.increaseForceOnFinishing = 0.13f;
    finish.decreaseForceOnFinishing = 0.004f;

    PlayerMoveController& runner = BuildRunner();
    level.playerPosition = runner.GetTransform();
    BuildRoad(level, runner);
    BuildCameraDirector(runner.Owner(), finish);

    SceneObject& camera = SceneObject::Create("Camera");
    camera.AddComponent<Camera>();
    finish.firstFinishParticle = AddConfetti(camera, {0, -5, 8}, 140, 22);
    finish.firstFinishParticle->startBox = {6, 0, 2};
    BuildScenery(SaveController::GetCurrentLevel(), camera.GetTransform());

    CollectBoard& board = *runner.Owner().GetComponentInChildren<CollectBoard>(Inactive::Include);
    board.postEffectVolume = camera.AddComponent<PostProcessVolume>();
    board.postEffectVolume->vignette.color = Palette::kDanger;
    BuildLevelScreens(level, finish, board);
}

}  // namespace

void AddGameScenes() {
    AddRoadTemplates();
    AddFinishTemplates();
    Scenes::Add(kLoadingScene, BuildLoadingScreen);
    Scenes::Add(kLevelScene, BuildLevelScene);
}

}  // namespace Content
