#include "engine/physics/Collider.h"

#include <cmath>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/bullet/PhysicsSystem.h"
#include "engine/scene/Transform.h"

namespace Engine {

Collider& Collider::AddSolid(SceneObject& object, Vec3 size, Vec3 center, Shape shape) {
    return Add(object, size, center, shape, false);
}

Collider& Collider::AddTrigger(SceneObject& object, Vec3 size, Vec3 center, Shape shape) {
    return Add(object, size, center, shape, true);
}

Collider& Collider::Add(SceneObject& object, Vec3 size, Vec3 center, Shape shape, bool isTrigger) {
    return object.AddComponent<Collider>([&](Collider& collider) {
        collider.shape_ = shape;
        collider.size_ = size;
        collider.center_ = center;
        collider.isTrigger_ = isTrigger;
    });
}

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetLayers(std::uint32_t layers, std::uint32_t meets) {
    layers_ = layers;
    meets_ = meets;
    if (proxy_) RunState<PhysicsSystem>().simulation.SetLayers(*proxy_, layers, meets);
    return *this;
}

void Collider::OnEnable() {
    proxy_ = RunState<PhysicsSystem>().simulation.Create(shape_ == Shape::Sphere, isTrigger_);
    proxy_->owner = this;
    SetLayers(layers_, meets_);
    if (GetComponent<Collider>() == this) body_ = GetComponent<PhysicsBody>();
    // Not placed yet: a new object is often moved before the frame is out, and should still count as standing still.
    RequestSync();
}

void Collider::OnTransformChanged() {
    isShownAtRest_ = false;
    RequestSync();
}

void Collider::OnDisable() {
    RunState<PhysicsSystem>().simulation.Retire(std::move(proxy_));
}

void Collider::RequestSync() {
    if (std::exchange(awaitsSync_, true)) return;
    PhysicsSystem& physics = RunState<PhysicsSystem>();
    physics.unsynced.emplace_back(this);
    // Something else moved the transform of a simulated body, which is put back where the body is.
    if (proxy_ && proxy_->isSimulated) physics.simulation.MarkUnshown(*proxy_);
}

void Collider::Sync() {
    if (!proxy_) return;
    Simulation& simulation = RunState<PhysicsSystem>().simulation;
    const bool wantsSimulation = body_ && body_->IsRunning() && !body_->IsKinematic();
    if (!wantsSimulation) simulation.StopSimulating(*proxy_);

    const Transform& transform = GetTransform();
    const Vec3 middle = transform.TransformPoint(center_);
    const Vec3 halfSize = glm::abs(size_ * transform.Scale()) * 0.5f;
    // A transform with a NaN or an infinity in it leaves the collider where it last was.
    if (!std::isfinite(glm::dot(middle, middle) + glm::dot(halfSize, halfSize))) return;

    const btTransform pose(ToBullet(transform.Rotation()), ToBullet(middle));
    simulation.Place(*proxy_, proxy_->isSimulated ? proxy_->Pose() : pose, halfSize);
    if (!wantsSimulation) return;
    simulation.Simulate(*proxy_, body_->settings);
    simulation.MarkUnshown(*proxy_);
}

void Collider::Show(float share) {
    const btTransform& from = proxy_->previousPose;
    const btTransform& to = proxy_->Pose();
    const bool isAtRest = from == to;
    if (isAtRest && isShownAtRest_) return;

    Transform& transform = GetTransform();
    const Quat rotation = glm::slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), share);
    const Vec3 middle = Lerp(FromBullet(from.getOrigin()), FromBullet(to.getOrigin()), share);
    const Vec3 position = middle - rotation * (center_ * transform.Scale());

    // This change is no news to the simulation. Reading the transform afterwards has the next one announced.
    const bool awaitedSync = std::exchange(awaitsSync_, true);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.Matrix();
    awaitsSync_ = awaitedSync;
    isShownAtRest_ = isAtRest;
}

}  // namespace Engine
