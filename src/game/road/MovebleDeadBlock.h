#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

/// An obstacle that swings without end between its place and that place less `moveOffset`.
class MovebleDeadBlock final : public Component {
public:
    Vec3 moveOffset;
    /// Seconds for each way.
    float moveTime = 2;

    void OnStart() override;

    DESCRIBE(MovebleDeadBlock, (Component), moveOffset, moveTime)
};
