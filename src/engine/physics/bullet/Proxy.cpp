/*
 * Moves a collider's Bullet body between three states: kinematic, simulated and awake, simulated
 * and asleep. Kinematic and sleeping bodies have zero mass, so Bullet holds them as fixed, and
 * waking a sleeper runs `MakeSimulated` again from the stored settings. These changes set
 * `hasWokenOrSlept`, which tells the simulation to hand on the body's pairs anew. `Bounds` and
 * `Touches` answer the broadphase from the current pose and half size.
 */
#include "engine/physics/bullet/Proxy.h"

#include <algorithm>

#include <BulletCollision/Gimpact/btBoxCollision.h>

namespace Engine {
namespace {

constexpr float kMargin = 0.005f;
constexpr float kLightest = 0.001f;

}  // namespace

Proxy::Proxy(int id, bool isSphere, bool isTrigger)
    : isSphere(isSphere),
      isTrigger(isTrigger),
      box({1, 1, 1}),
      sphere(1),
      body(0, nullptr, isSphere ? static_cast<btCollisionShape*>(&sphere) : &box) {
    box.setMargin(kMargin);
    handle.m_clientObject = static_cast<btCollisionObject*>(&body);
    handle.m_uniqueId = id;
    handle.m_collisionFilterGroup = handle.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    body.setBroadphaseHandle(&handle);
    body.setUserPointer(this);
    body.setFlags(0);  // No gyroscopic forces: they are dear, and nobody would see them.
    previousPose.setIdentity();
    MakeKinematic();
}

bool Proxy::Resize(const Vec3& half) {
    // No half extent goes below the margin, so the subtraction for the box further down cannot
    // turn negative.
    btVector3 size = ToBullet(glm::max(half, kMargin));
    if (isSphere) size = btVector3(1, 1, 1) * size[size.maxAxis()];
    // Shifts under 0.00001 count as no change. The first call gets past this, as `halfSize` starts
    // at zero.
    if (size.distance2(halfSize) < 1e-10f) return false;

    halfSize = size;
    sphere.setUnscaledRadius(size.x());
    box.setImplicitShapeDimensions(size - btVector3(kMargin, kMargin, kMargin));
    // Inertia depends on the shape. This also wakes a sleeper.
    if (isSimulated) MakeSimulated(settings);
    return true;
}

void Proxy::MakeSimulated(const BodySettings& newSettings) {
    isSimulated = true;
    settings = newSettings;
    const float mass = std::max(kLightest, settings.mass);
    btVector3 inertia;
    body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.setCollisionFlags(isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    body.setFriction(settings.friction);
    body.setRestitution(settings.bounciness);
    body.setDamping(settings.linearDamping, settings.angularDamping);
    body.setSleepingThresholds(settings.sleepSpeed, settings.sleepSpin);
    body.activate();
    hasWokenOrSlept = true;
}

bool Proxy::Stirs(const Proxy& sleeper, float share) const {
    const auto above = [share](const btVector3& velocity, float threshold) {
        // Squares spare a root: threshold 0.8 at share 0.5 is passed above speed 0.4, as 0.16 is
        // 0.64 times 0.25.
        return velocity.length2() > threshold * threshold * share * share;
    };
    return IsAwake() && (above(body.getLinearVelocity(), sleeper.settings.sleepSpeed) ||
                         above(body.getAngularVelocity(), sleeper.settings.sleepSpin));
}

void Proxy::Sleep() {
    const btVector3 zero(0, 0, 0);
    body.setMassProps(0, zero);
    body.updateInertiaTensor();
    body.setLinearVelocity(zero);
    body.setAngularVelocity(zero);
    // Out of Bullet's world, so no step renumbers it: its contacts go to the islands of the bodies it touches.
    body.setIslandTag(-1);
    body.setCompanionId(-1);
    body.forceActivationState(ISLAND_SLEEPING);
    hasWokenOrSlept = true;
}

void Proxy::Wake() {
    // Zero mass made the sleeper static, and Bullet's plain `activate` ignores static bodies, so
    // its mass must come back first.
    if (isSimulated && !body.isActive()) {
        MakeSimulated(settings);
    } else {
        body.activate();
    }
}

void Proxy::MakeKinematic() {
    const btVector3 zero(0, 0, 0);
    isSimulated = false;
    body.setMassProps(0, zero);
    body.updateInertiaTensor();
    body.setLinearVelocity(zero);
    body.setAngularVelocity(zero);
    // Bullet multiplies the values of both sides by default, so 1 leaves the simulated partner's
    // own to decide.
    body.setFriction(1);
    body.setRestitution(1);
    body.setIslandTag(-1);
    body.setCompanionId(-1);
    body.forceActivationState(ISLAND_SLEEPING);
    hasWokenOrSlept = true;
}

btDbvtVolume Proxy::Bounds() const {
    const btVector3 reach = isSphere ? halfSize : Pose().getBasis().absolute() * halfSize;
    return btDbvtVolume::FromCE(Pose().getOrigin(), reach + btVector3(kSkin, kSkin, kSkin));
}

bool Proxy::Touches(const Proxy& other, float gap) const {
    if (isSphere && other.isSphere) {
        return Pose().getOrigin().distance(other.Pose().getOrigin()) <= halfSize.x() + other.halfSize.x() + gap;
    }
    if (isSphere) return other.Touches(*this, gap);
    if (other.isSphere) {
        // In the box's frame, what is left beyond the faces is the way to the nearest point:
        // centre (4, 0, 5) and half size (1, 1, 1) leave (3, 0, 4), a distance of 5.
        btVector3 outside = Pose().invXform(other.Pose().getOrigin()).absolute() - halfSize;
        outside.setMax({0, 0, 0});
        return outside.length() <= other.halfSize.x() + gap;
    }

    const btTransform relative = Pose().inverseTimes(other.Pose());
    BT_BOX_BOX_TRANSFORM_CACHE frame;
    frame.m_T1to0 = relative.getOrigin();
    frame.m_R1to0 = relative.getBasis();
    frame.calc_absolute_matrix();
    const auto around = [](const btVector3& half) { return btAABB(-half, half, half); };
    // The last argument adds the edge against edge axes, without which some boxes that are apart
    // would count as touching.
    return around(halfSize + btVector3(gap, gap, gap)).overlapping_trans_cache(around(other.halfSize), frame, true);
}

}  // namespace Engine
