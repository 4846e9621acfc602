#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

class PlayerMoveController;

/// A standing obstacle, which steps aside once when the runner comes near during the battery bonus. It stays deadly.
class StaticDeadBlock final : public Component {
public:
    static constexpr float movingLength = 2.5f;

    bool IsMoved() const { return isMoved_; }

    void OnStart() override;

private:
    bool IsBonusNear() const;
    Routine Dodge();

    Ref<PlayerMoveController> player_;
    bool isMoved_ = false;
    Vec3 startPos_;

    DESCRIBE(StaticDeadBlock, (Component))
};
