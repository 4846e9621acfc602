#pragma once

#include "engine/math/Math.h"
#include "engine/physics/BodySettings.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Hands the first collider of its object to the simulation, or takes it back.
///
/// A kinematic body, as a new one is, follows its transform and shoves simulated bodies aside. A simulated one falls
/// and tumbles, and every frame puts its transform between the last two steps, whatever else moves it or its parents.
class PhysicsBody final : public Component {
public:
    bool IsKinematic() const { return isKinematic_; }
    /// Turning kinematic ends all motion.
    void SetKinematic(bool isKinematic);

    /// In metres a second; exactly 0 while the body is asleep or kinematic.
    Vec3 Velocity() const;
    float Speed() const { return glm::length(Velocity()); }

    /// Takes effect at once, whatever the mass, and wakes the body. A kinematic body ignores it.
    void AddVelocity(Vec3 change);

    void OnEnable() override;
    void OnDisable() override;

    /// Read whenever the simulation takes the body over.
    BodySettings settings;

private:
    void Refresh();

    bool isKinematic_ = true;

    DESCRIBE(PhysicsBody, (Component), settings, isKinematic_)
};

}  // namespace Engine
