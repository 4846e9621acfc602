#include "engine/physics/bullet/Simulation.h"

#include <utility>

#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kSolverIterations = 6;
/// What has fallen this far is put to sleep, or it would be simulated for ever.
constexpr float kAbyss = -100;
/// Contact manifolds and pair algorithms made up front. Bullet's default of 4096 each is 4 MB, all resident, while the
/// tower of most levels keeps a few hundred pairs; past the pool Bullet allocates them one by one.
constexpr int kPooledPairs = 512;

class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override {
        const Proxy& a = Proxy::Of(first->getBroadphaseHandle());
        const Proxy& b = Proxy::Of(second->getBroadphaseHandle());
        return a.Resists(b) && (a.IsAwake() || b.IsAwake());
    }
};

/// What a Bullet world is made of, as a base so that it is built first.
struct Machinery {
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
        return info;
    }

    btDefaultCollisionConfiguration configuration{Pools()};
    Dispatcher dispatcher{&configuration};
    btHashedOverlappingPairCache pairs;
    /// Stays empty: it only hands the pairs to the world.
    btDbvtBroadphase pairHolder{&pairs};
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace

/// Bullet's world without its broadphase.
class Simulation::Dynamics final : public Machinery, public btDiscreteDynamicsWorld {
public:
    Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &pairHolder, &solver, &configuration) {
        getSolverInfo().m_numIterations = kSolverIterations;
    }

    /// Hands Bullet the awake bodies alone: a sleeping one is held like a fixed one, which Bullet meets only as a
    /// partner in a pair, so that a pile at rest costs its steps nothing.
    void Gather(std::span<Proxy* const> awake) {
        m_collisionObjects.resize(0);
        m_nonStaticRigidBodies.resize(0);
        for (Proxy* proxy : awake) {
            m_collisionObjects.push_back(&proxy->body);
            m_nonStaticRigidBodies.push_back(&proxy->body);
        }
    }

    void updateAabbs() override {}
    void computeOverlappingPairs() override {}
};

Simulation::Simulation()
    : dynamics_(std::make_unique<Dynamics>()), broadphase_(dynamics_->pairs, dynamics_->dispatcher) {}

Simulation::~Simulation() {
    // Drops the retired proxies' pairs, and with them what those hold of the dispatcher's pools.
    broadphase_.Update(contacts_);
}

std::unique_ptr<Proxy> Simulation::Create(bool isSphere, bool isTrigger) {
    return std::make_unique<Proxy>(nextId_++, isSphere, isTrigger);
}

void Simulation::Retire(std::unique_ptr<Proxy> proxy) {
    proxy->owner = nullptr;
    StopSimulating(*proxy);
    broadphase_.Remove(*proxy);
    retired_.push_back(std::move(proxy));
}

void Simulation::Place(Proxy& proxy, const btTransform& pose, const Vec3& halfSize) {
    const bool isResized = proxy.Resize(halfSize);
    if (proxy.leaf && !isResized && pose == proxy.Pose()) return;

    proxy.body.setWorldTransform(pose);
    if (proxy.leaf) {
        broadphase_.Move(proxy);
    } else {
        broadphase_.Insert(proxy);
    }
}

void Simulation::SetLayers(Proxy& proxy, std::uint32_t layers, std::uint32_t meets) {
    proxy.layers = layers;
    proxy.meets = meets;
    if (!proxy.leaf) return;
    broadphase_.Move(proxy);
    proxy.Wake();
}

void Simulation::Simulate(Proxy& proxy, const BodySettings& settings) {
    if (proxy.isSimulated) return;
    proxy.MakeSimulated(settings);
    proxy.body.setGravity({0, -kGravity, 0});
    proxy.previousPose = proxy.Pose();
    simulated_.push_back(&proxy);
    broadphase_.Move(proxy);
}

void Simulation::StopSimulating(Proxy& proxy) {
    if (!proxy.isSimulated) return;
    proxy.MakeKinematic();
    std::erase(simulated_, &proxy);
    std::erase(awake_, &proxy);
    if (std::exchange(proxy.isUnshown, false)) std::erase(unshown_, &proxy);
    dynamics_->Gather(awake_);
    broadphase_.Move(proxy);
}

void Simulation::MarkUnshown(Proxy& proxy) {
    if (!std::exchange(proxy.isUnshown, true)) unshown_.push_back(&proxy);
}

void Simulation::TakeUnshown(std::vector<Proxy*>& into) {
    into.swap(unshown_);
    unshown_.clear();
    for (Proxy* proxy : into) proxy->isUnshown = false;
}

std::span<const Contact> Simulation::Step(float seconds) {
    contacts_.clear();
    broadphase_.Update(contacts_);
    retired_.clear();
    // Only what was awake in the last step can have moved since it began.
    for (Proxy* proxy : awake_) {
        proxy->previousPose = proxy->Pose();
        if (!proxy->IsAwake()) MarkUnshown(*proxy);
    }
    awake_.clear();
    for (Proxy* proxy : simulated_) {
        if (proxy->hasWokenOrSlept) broadphase_.HandOn(*proxy);
        if (proxy->IsAwake()) awake_.push_back(proxy);
    }
    dynamics_->Gather(awake_);
    if (awake_.empty()) return contacts_;

    dynamics_->stepSimulation(seconds, 0);
    for (Proxy* proxy : awake_) {
        StopAtStillSolids(*proxy);
        broadphase_.Follow(*proxy);
        proxy->mayFallAsleep = proxy->isSettled = proxy->IsSettled() || proxy->Pose().getOrigin().y() < kAbyss;
    }
    Settle();
    broadphase_.Update(contacts_);
    return contacts_;
}

/// A settled body falls asleep once all that touches it has settled too, and a sleeping one wakes when something that
/// touches it moves: it may be hit, or lose what it lies on.
void Simulation::Settle() {
    // A contact of two sleepers, which Bullet may hold for a step yet, needs neither pass, so the first keeps the
    // others.
    restless_.clear();
    btDispatcher& dispatcher = dynamics_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Proxy* a = static_cast<Proxy*>(manifold.getBody0()->getUserPointer());
        Proxy* b = static_cast<Proxy*>(manifold.getBody1()->getUserPointer());
        if (!a->IsAwake() && !b->IsAwake()) continue;
        restless_.emplace_back(a, b);
        if (!a->IsAwake() || !b->IsAwake()) continue;
        a->mayFallAsleep &= b->isSettled;
        b->mayFallAsleep &= a->isSettled;
    }
    for (Proxy* proxy : awake_) {
        if (std::exchange(proxy->mayFallAsleep, false)) proxy->Sleep();
    }
    for (auto [a, b] : restless_) {
        if (!a->IsAwake() && b->Stirs(*a)) a->Wake();
        if (!b->IsAwake() && a->Stirs(*b)) b->Wake();
    }
}

/// Bullet only looks at where a step ends. By then a fast body may be through a wall, or one under a pile be pressed
/// into the floor, so its centre is never let into a still box.
void Simulation::StopAtStillSolids(Proxy& proxy) {
    const btVector3 way[] = {proxy.previousPose.getOrigin(), proxy.Pose().getOrigin()};
    float share = 1;
    broadphase_.ForEachStill(btDbvtVolume::FromPoints(way, 2), [&](Proxy& other) {
        if (other.isSphere || !proxy.Meets(other) || !proxy.Resists(other)) return;
        const btTransform& frame = other.Pose();
        float entry = share;
        btVector3 inward;
        if (!btRayAabb(frame.invXform(way[0]), frame.invXform(way[1]), -other.halfSize, other.halfSize, entry,
                       inward) ||
            inward.isZero()) {
            return;
        }
        // Left a little way in, so that the next step finds the contact.
        const float clearance = 0.8f * proxy.halfSize[proxy.halfSize.minAxis()];
        share = entry;
        proxy.body.getWorldTransform().setOrigin(way[0].lerp(way[1], entry) - frame.getBasis() * inward * clearance);
    });
}

}  // namespace Engine
