#pragma once

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

class PlayerMoveController;

/// On a direct child of the runner that has a trigger: tells the runner what that touches.
class PlayerDearTrigger final : public Component, public IContactListener {
public:
    void OnCreate() override;
    void OnEnter(Collider& other) override;

private:
    Ref<PlayerMoveController> controller_;

    DESCRIBE(PlayerDearTrigger, (Component))
};
