/*
 * Holds no motion of its own: velocity is read from and written to the collider's proxy, while
 * enabling, disabling and changes of mode go through `Refresh`, which has the collider sync.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Proxy.h"

namespace Engine {

void PhysicsBody::SetKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    Refresh();
}

Vec3 PhysicsBody::Velocity() const {
    const Collider* collider = GetComponent<Collider>();
    const bool isAwake = collider && collider->proxy_ && collider->proxy_->IsAwake();
    return isAwake ? FromBullet(collider->proxy_->body.getLinearVelocity()) : Vec3();
}

void PhysicsBody::AddVelocity(Vec3 change) {
    Collider* collider = GetComponent<Collider>();
    // One infinite or NaN component makes the length non-finite, so such a change is dropped
    // whole.
    if (!collider || !collider->proxy_ || !std::isfinite(glm::length(change))) return;
    // A switch to simulation may still be waiting for the next step, so a velocity given right
    // after `SetKinematic(false)` would otherwise be ignored.
    collider->Sync();
    if (!collider->proxy_->isSimulated) return;
    collider->proxy_->Wake();
    collider->proxy_->body.setLinearVelocity(ToBullet(Velocity() + change));
}

void PhysicsBody::OnEnable() {
    Refresh();
}

void PhysicsBody::OnDisable() {
    Refresh();
}

void PhysicsBody::Refresh() {
    Collider* collider = GetComponent<Collider>();
    if (!collider || !collider->proxy_) return;
    collider->body_ = this;
    // The simulation lets go at once, but takes over only where the object stands when the next step begins.
    if (collider->proxy_->isSimulated) {
        collider->Sync();
    } else {
        collider->RequestSync();
    }
}

}  // namespace Engine
