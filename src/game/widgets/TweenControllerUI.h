#pragma once

#include "engine/animation/Ease.h"
#include "engine/canvas/RectTransform.h"
#include "game/Game.h"

/// Moves or scales its rectangle to a target and back, without end.
class TweenControllerUI final : public Component {
public:
    enum class MoveType { LoopMoving, LoopScale };
    DESCRIBE_NESTED_ENUM(MoveType, LoopMoving, LoopScale)

    /// (0, 0) stands for the value that the rectangle starts with.
    Vec2 targetPosition, targetScale;
    /// Seconds, one way.
    float moveDuration = 1;
    Ease moveEase = Ease::Linear;
    MoveType moveType = MoveType::LoopMoving;

    void OnStart() override;

private:
    DESCRIBE(TweenControllerUI, (Component), targetPosition, targetScale, moveDuration, moveEase, moveType)
};
