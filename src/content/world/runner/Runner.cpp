#include "content/world/runner/Runner.h"

#include "content/world/Measures.h"
#include "content/world/Palette.h"
#include "content/world/runner/Animations.h"
#include "content/world/runner/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"
#include "game/runner/PlayerDearTrigger.h"
#include "game/runner/PlayerMoveController.h"
#include "game/stack/CollectBoard.h"

namespace Content {

namespace {

constexpr float kDeckHeight = 0.13f;

/// Shows a loss: the figure falls over and the stack topples. A second chance has it run again.
class Stumble final : public Component {
public:
    void OnCreate() override {
        runner_ = GetComponent<PlayerMoveController>();
        Ref(Utils::FindComponent<LevelController>())->ChangeLose.Add(this, &Stumble::Show);
    }

private:
    void Show(bool isLose) {
        runner_->animator->Play(isLose ? "Fall" : "Run");
        runner_->animator->SetLayerWeight(1, isLose ? 0 : 1);
        if (isLose) StartRoutine(Topple());
    }

    Routine Topple() {
        // The stack is handed to the simulation only after the loss is announced.
        co_yield NextFrame{};
        for (const Ref<SceneObject>& block : runner_->CollectBoard().CollectedBlocks()) {
            const float height = block->GetTransform().Position().y;
            block->GetComponent<PhysicsBody>()->AddVelocity({std::min(1 + height, 5.0f), 0, std::sin(height * 9) / 2});
        }
    }

    Ref<PlayerMoveController> runner_;

    DESCRIBE(Stumble, (Component))
};

void DeckModel(MeshBuilder& mesh) {
    mesh.At({0, 0.065f, 0}).RoundedBox({0.66f, 0.08f, 0.98f}, 0.04f, 2);
    mesh.PaintFixed(Palette::kTrim).At({0, kDeckHeight - 0.02f, 0}).RoundedBox({0.56f, 0.04f, 0.9f}, 0.015f);
}

void HandleModel(MeshBuilder& mesh) {
    mesh.PaintFixed(Palette::kSteel);
    for (const float side : {-0.3f, 0.3f}) mesh.At({-0.11f, 0.35f, side}, {0, 0, 17.5f}).Cylinder(0.02f, 0.73f, 8);
    mesh.PaintFixed(Palette::kDark).At({-0.22f, 0.7f, 0}, {90, 0, 0}).Capsule(0.03f, 0.7f, 8);
}

void AddBoard(SceneObject& runner) {
    SceneObject& deck = AddShape(runner, "Board", DeckModel, {kStackAhead, 0, 0}, kGlossy).Owner();
    AddShadow(runner, {1.2f, 1.45f}, {kStackAhead, 0, 0});
    AddShape(runner, "Handle", HandleModel, {kStackAhead - 0.28f, 0.09f, 0}, kGlossy);
    // Narrower than the deck: grazing the next lane is forgiven.
    Collider::AddTrigger(deck, {0.6f, 0.6f, 0.44f}, {0, 0.3f, 0})
        .SetLayers(Layers::kBoard, Layers::kBlock | Layers::kCoin);

    auto& board = deck.AddComponent<CollectBoard>();
    // Beside the deck, which the bonus stretches. The lowest block sits a whole block above it.
    board.blockContainer = AddNode(runner, "Stack", {kStackAhead, kDeckHeight - kBlockSize.y / 2, 0}).GetTransform();
    board.pushVector = {2.3f, 0.35f, 0};
    board.intensityVignette = 0.45f;
    board.vignetteDecreaseSpeed = 0.9f;
    // Some four clean rows fill the battery, which then lasts five seconds and sweeps all three lanes.
    board.batteryBonus = 0.018f;
    board.batterySpentOnBonus = 1.0f / 300;
    board.batteryBonusZSize = 3.2f;
    board.immortalTime = 2;
}

}  // namespace

PlayerMoveController& BuildRunner() {
    SceneObject& object = SceneObject::Create("Runner");
    object.SetTag(Tags::kPlayer);
    auto& runner = object.AddComponent<PlayerMoveController>();
    runner.forwardSpeed = 6;
    runner.upgradeForwardSpeed = 0.15f;
    // Quick to follow the finger, and a lane for each quarter of the screen.
    runner.moveSpeed = 12;
    runner.screenSizeMove = 3;
    runner.possibleMoveDistance = 1.25f * kLaneWidth;
    runner.rotationOffset = {0, 90, 0};
    runner.defaultForcePushOnFinish = 3.6f;
    runner.upgradeForceStep = 0.6f;

    runner.playerMeshRenderer = AddFigure(AddNode(object, "Skin"));
    runner.animator = object.AddComponent<StateAnimator>();
    runner.idleAnimation = IdleAnimation();
    runner.runAnimation = RunAnimation();
    object.AddComponent<Stumble>();
    AddBoard(object);

    SceneObject& body = AddNode(object, "Body");
    Collider::AddTrigger(body, {kStackAhead + 0.3f, 1, 0.44f}, {(kStackAhead + 0.3f) / 2, 0.5f, 0})
        .SetLayers(Layers::kRunner, Layers::kSignal);
    body.AddComponent<PlayerDearTrigger>();
    return runner;
}

}  // namespace Content
