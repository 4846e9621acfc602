#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

namespace Engine {
class MeshRenderer;
class PhysicsBody;
}  // namespace Engine

class LevelController;
class RoadPartColors;

/// A block to collect: first on the road, then on the stack, where it picks up the coins that it touches.
/// Its object also carries its `MeshRenderer` and its `PhysicsBody`.
class Block final : public Component, public IContactListener {
public:
    int points = 1;
    std::string soundOnCollect;

    int Points() const { return points; }
    PhysicsBody& Rigidbody() const { return *rigidbody_; }
    /// The part that coloured it.
    const Ref<RoadPartColors>& Parent() const { return parent_; }
    bool IsCollected() const { return isCollected_; }
    /// Its own colour, which it takes again when a bonus ends while it is still on the road.
    Engine::Color Color() const { return color_; }
    /// The colour that decides whether it can be collected.
    Engine::Color CurrentColor() const { return currentColor_; }

    void Colorize(Engine::Color color, RoadPartColors& parent);
    void Collect();

    /// Only the battery bonus changes a block's colour.
    void ChangeMainColor(Engine::Color color, bool isBonus);
    void ReturnMainColor(Engine::Color color, bool isBonus);

    void OnCreate() override;
    void OnEnter(Collider& other) override;
    void OnHit(Collider& other) override { OnEnter(other); }
    void OnDestroy() override;

private:
    void Paint(Engine::Color color);
    Routine Pulse();

    Ref<LevelController> levelController_;
    Ref<MeshRenderer> renderer_;
    Ref<PhysicsBody> rigidbody_;
    Ref<RoadPartColors> parent_;
    bool isCollected_ = false;
    Engine::Color color_;
    Engine::Color currentColor_;

    DESCRIBE(Block, (Component), points, soundOnCollect)
};
