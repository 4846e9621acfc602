#pragma once

#include "engine/canvas/RectTransform.h"
#include "game/Game.h"

/// Lets a decoration drift to the right, over and over.
class EasyMove final : public Component {
public:
    /// How far it goes before it jumps back.
    float EndOffsetX = 0;
    /// Canvas units a second.
    float Speed = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    Vec2 startPosition_;
    Ref<RectTransform> rect_;

    DESCRIBE(EasyMove, (Component), EndOffsetX, Speed)
};
