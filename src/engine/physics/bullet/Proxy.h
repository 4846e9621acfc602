#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Math.h"
#include "engine/physics/BodySettings.h"

namespace Engine {

class Collider;

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A collider as Bullet sees it: a shape with a pose in the world. Owned by its collider.
struct Proxy {
    Proxy(int id, bool isSphere, bool isTrigger);

    static Proxy& Of(const btBroadphaseProxy* handle) {
        return *static_cast<Proxy*>(static_cast<btCollisionObject*>(handle->m_clientObject)->getUserPointer());
    }

    const btTransform& Pose() const { return body.getWorldTransform(); }
    bool IsAwake() const { return isSimulated && body.isActive(); }
    /// Whether it has been slower than its settings' thresholds for their delay.
    bool IsSettled() const { return body.getDeactivationTime() >= settings.sleepDelay; }
    /// Whether it moves faster than `share` of what a sleeping body that it touches may, and so wakes that.
    bool Stirs(const Proxy& sleeper, float share = 1) const;

    /// A sphere takes the largest of the three. False when the size stays as it was.
    bool Resize(const Vec3& half);
    void MakeSimulated(const BodySettings& newSettings);
    void MakeKinematic();
    /// A sleeping simulated body is held where it is, as Bullet holds a fixed one: it takes no part in its neighbours'
    /// islands, so that a pile sleeps a body at a time instead of all at once.
    void Sleep();
    /// Sets a sleeping body moving again; an awake one begins its wait for sleep anew.
    void Wake();

    /// The axis-aligned box around the shape and its skin.
    btDbvtVolume Bounds() const;

    /// Whether the layers let the two meet at all.
    bool Meets(const Proxy& other) const { return (layers & other.meets) && (other.layers & meets); }

    /// Whether the solver keeps the two apart.
    bool Resists(const Proxy& other) const {
        return (isSimulated || other.isSimulated) && !isTrigger && !other.isTrigger;
    }

    /// Whether the shapes are at most `gap` apart.
    bool Touches(const Proxy& other, float gap) const;

    /// How far shapes must part for a contact to end, so that a resting contact is reported once.
    static constexpr float kSkin = 0.02f;

    const bool isSphere;
    const bool isTrigger;
    btBoxShape box;
    btSphereShape sphere;
    btRigidBody body;
    btBroadphaseProxy handle;
    btVector3 halfSize{0, 0, 0};
    /// Where the last step began.
    btTransform previousPose;
    BodySettings settings;
    std::uint32_t layers = 1;
    std::uint32_t meets = ~0u;
    bool isSimulated = false;
    /// Within a step: whether it has settled, and whether all that touches it has too.
    bool isSettled = false;
    bool mayFallAsleep = false;

    /// Kept by the `Simulation`: it is marked as perhaps not shown where it stands.
    bool isUnshown = false;

    /// None once the collider has let go of it.
    Collider* owner = nullptr;

    /// Kept by the `Broadphase`.
    btDbvtNode* leaf = nullptr;
    /// Places of its pairs in the broadphase's list.
    std::vector<int> pairings;
    /// Set by a proxy that seeks pairs on those it has already.
    int pairMark = 0;
    /// It has woken or fallen asleep since its pairs were last handed to Bullet.
    bool hasWokenOrSlept = false;
    bool everMoved = false;
    bool justMoved = false;
    /// It has been entered anew, and must find its partners again.
    bool seeksPairs = false;
    bool isRemoved = false;
};

}  // namespace Engine
