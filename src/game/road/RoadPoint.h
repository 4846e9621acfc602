#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/Game.h"

/// Marks where a road part joins its neighbours. A part's `Start` marker is a direct child of its root, and comes
/// before its `Finish` marker in the hierarchy.
class RoadPoint final : public Component {
public:
    enum class Type : std::int32_t { Start, Finish };

    Type pointType = Type::Start;

    Type PointType() const { return pointType; }

    DESCRIBE(RoadPoint, (Component), pointType)
};
