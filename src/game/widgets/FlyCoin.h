#pragma once

#include <cstddef>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "game/Game.h"

/// A coin that flies along one of three paths, picked at random, and destroys its object at the end.
class FlyCoin final : public Component {
public:
    /// At least one point, each anchored as the coin is.
    using Path = std::vector<Ref<RectTransform>>;

    Path FlyingPoints1, FlyingPoints2, FlyingPoints3;

    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr float distanceToChangeTargetMoving = 5;
    static constexpr float movingSpeed = 600;

    Path flyingPoints_;
    Ref<RectTransform> rect_;
    std::size_t flyingPointTargetId_ = 0;

    DESCRIBE(FlyCoin, (Component), FlyingPoints1, FlyingPoints2, FlyingPoints3)
};
