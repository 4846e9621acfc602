#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/bullet/Broadphase.h"
#include "engine/physics/bullet/Proxy.h"

namespace Engine {

/// The simulation, which knows nothing of the scene. Bullet walks all the bodies it has in every step, so it is given
/// the awake simulated ones alone; the others reach it only as their partners in a pair.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// A proxy that is nowhere until it is first placed.
    std::unique_ptr<Proxy> Create(bool isSphere, bool isTrigger);
    /// Takes the proxy out. It is kept until the next step begins, so contacts already reported stay valid.
    void Retire(std::unique_ptr<Proxy> proxy);

    void Place(Proxy& proxy, const btTransform& pose, const Vec3& halfSize);
    void SetLayers(Proxy& proxy, std::uint32_t layers, std::uint32_t meets);

    /// Both need a proxy that has been placed.
    void Simulate(Proxy& proxy, const BodySettings& settings);
    void StopSimulating(Proxy& proxy);

    /// Returns the contacts that began, valid until the next step.
    std::span<const Contact> Step(float seconds);

    /// Those that moved in the last step.
    std::span<Proxy* const> Moving() const { return awake_; }
    /// Asks for a simulated proxy's scene object to be shown where the body stands, which it may not be: the body came
    /// to rest, was just handed over, or something else moved its transform.
    void MarkUnshown(Proxy& proxy);
    /// Empties `into`, and fills it with the marked proxies.
    void TakeUnshown(std::vector<Proxy*>& into);

private:
    class Dynamics;

    void StopAtStillSolids(Proxy& proxy);
    void Settle();

    std::unique_ptr<Dynamics> dynamics_;
    Broadphase broadphase_;
    std::vector<Proxy*> simulated_;
    /// Those that were awake when the last step began, in the order of `simulated_`.
    std::vector<Proxy*> awake_;
    /// The touching pairs of the step being settled that have an awake side.
    std::vector<std::pair<Proxy*, Proxy*>> restless_;
    std::vector<Proxy*> unshown_;
    std::vector<std::unique_ptr<Proxy>> retired_;
    std::vector<Contact> contacts_;
    int nextId_ = 1;
};

}  // namespace Engine
