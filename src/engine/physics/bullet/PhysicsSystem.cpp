/*
 * Runs the scene and the simulation in turn. A step syncs the colliders that asked for it,
 * simulates, then tells listeners on both sides of each new contact. Animation then places
 * transforms between the last two steps.
 */
#include "engine/physics/bullet/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/IContactListener.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/Time.h"

namespace Engine {

void PhysicsSystem::OnPhysicsStep() {
    for (const Ref<Collider>& reference : unsynced) {
        if (Collider* collider = reference.Get()) {
            collider->awaitsSync_ = false;
            collider->Sync();
        }
    }
    unsynced.clear();

    // A retired proxy lives on, without an owner, until the next `Step`, so these pointers hold
    // even when a listener removes a collider.
    for (const Contact& contact : simulation.Step(Time::kPhysicsStep)) {
        Tell(*contact.first, *contact.second);
        Tell(*contact.second, *contact.first);
    }
}

void PhysicsSystem::OnAnimate() {
    const float share = Time::PhysicsLead();
    // Bodies that stand still keep their transforms, unless something else has moved those.
    for (Proxy* proxy : simulation.Moving()) proxy->owner->Show(share);
    // A body that fell asleep is marked in the step after, when its two poses have become equal,
    // so it is shown exactly at rest.
    simulation.TakeUnshown(unshown_);
    for (Proxy* proxy : unshown_) proxy->owner->Show(share);
}

void PhysicsSystem::Tell(const Proxy& own, const Proxy& other) {
    // Asked anew for each listener: the one before may have destroyed or deactivated either side.
    const auto isThere = [](const Proxy& proxy) { return proxy.owner && !proxy.owner->IsDoomed(); };
    if (!isThere(own)) return;

    const auto hook = own.isTrigger || other.isTrigger ? &IContactListener::OnEnter : &IContactListener::OnHit;
    listeners_.clear();
    own.owner->Owner().Collect(listeners_);
    for (IContactListener* listener : listeners_) {
        if (!isThere(own) || !isThere(other) || !dynamic_cast<Component&>(*listener).IsRunning()) continue;
        Guarded(typeid(*listener), [&] { (listener->*hook)(*other.owner); });
    }
}

}  // namespace Engine
