#pragma once

#include <vector>

#include "base/lifetime/Ref.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/runtime/RunState.h"

namespace Engine {

class Collider;
class IContactListener;

/// Joins the simulation to the scene: transforms in before a step, contacts out after it, poses out once a frame.
class PhysicsSystem final : public Subsystem {
public:
    void OnPhysicsStep() override;
    void OnAnimate() override;

    Simulation simulation;
    std::vector<Ref<Collider>> unsynced;

private:
    void Tell(const Proxy& own, const Proxy& other);

    std::vector<IContactListener*> listeners_;
    std::vector<Proxy*> unshown_;
};

}  // namespace Engine
