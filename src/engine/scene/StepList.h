#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The components that get one per-frame hook, in the order they joined. They may join and leave during a walk.
class StepList {
public:
    StepList(void (Component::*hook)(), std::int32_t Component::*slot) : hook_(hook), slot_(slot) {}

    void SetMember(Component& component, bool member);

    /// Those that join during the walk wait for the next.
    void Run();

private:
    void (Component::*hook_)();
    std::int32_t Component::*slot_;
    /// Null where a component has left.
    std::vector<Component*> members_;
    bool hasGaps_ = false;
};

}  // namespace Engine
