/*
 * Paints a block, collects it and lets it pick up coins. It listens to the level's two colour
 * events: a bonus repaints the block, and the bonus's end gives a collected block the main colour
 * and one still on the road its own. Both kinds of contact, enter and hit, are handled alike.
 */
#include "game/road/Block.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/helpers/Utils.h"
#include "game/level/LevelController.h"
#include "game/road/RoadPartColors.h"
#include "game/sound/AudioManager.h"

void Block::OnCreate() {
    renderer_ = GetComponent<MeshRenderer>();
    rigidbody_ = GetComponent<PhysicsBody>();
    levelController_ = Utils::FindComponent<LevelController>();
    levelController_->ChangeMainColor.Add(this, &Block::ChangeMainColor);
    levelController_->ReturnColor.Add(this, &Block::ReturnMainColor);
}

void Block::OnDestroy() {
    // Thousands of blocks leaving one by one would stall the change of scene.
    if (!levelController_ || levelController_->IsDoomed()) return;
    levelController_->ChangeMainColor.Remove(this, &Block::ChangeMainColor);
    levelController_->ReturnColor.Remove(this, &Block::ReturnMainColor);
}

void Block::Colorize(Engine::Color color, RoadPartColors& parent) {
    color_ = color;
    parent_ = parent;
    Paint(color);
}

// The flag is clear for ordinary colour changes, which leave the block as it is.
void Block::ChangeMainColor(Engine::Color color, bool isBonus) {
    if (isBonus) Paint(color);
}

void Block::ReturnMainColor(Engine::Color color, bool) {
    Paint(isCollected_ ? color : color_);
}

void Block::Paint(Engine::Color color) {
    // color_ is left alone here, so the block's own colour is still known when a bonus ends.
    currentColor_ = color;
    renderer_->SetColor(MeshRenderer::kBaseColor, color);
}

void Block::Collect() {
    StartRoutine(Pulse());
    isCollected_ = true;
    AudioManager::Manager()->Play(soundOnCollect);
}

Routine Block::Pulse() {
    constexpr int kSteps = 5;
    const Vec3 scale = GetTransform().LocalScale();
    // Offsets count from the starting scale rather than add up: step 3 widens x and z by 0.15, and
    // step 0 restores the size exactly.
    const auto swell = [&](int steps) {
        GetTransform().SetLocalScale(scale + Vec3(0.05f, 0, 0.05f) * static_cast<float>(steps));
    };
    co_yield WaitSeconds{0.01f};
    for (int step = 1; step <= kSteps; ++step) {
        swell(step);
        co_yield WaitSeconds{0.01f};
    }
    for (int step = kSteps - 1; step >= 0; --step) {
        swell(step);
        co_yield WaitSeconds{0.07f};
    }
}

void Block::OnEnter(Collider& other) {
    // A block still on the road leaves coins alone.
    if (isCollected_ && other.Owner().Tag() == Tags::kCoin) levelController_->CollectCoin(other.Owner());
}
