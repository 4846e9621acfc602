#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsBody;
struct Proxy;

/// A box or sphere that goes wherever its transform goes, at that transform's scale, unless a `PhysicsBody` on the same
/// object simulates it. Two colliders are found to touch only when one of them moves; one that stands still costs
/// nothing. Only simulated bodies are kept from skipping a thin box, so make triggers longer than a step's travel.
class Collider final : public Component {
public:
    enum class Shape { Box, Sphere };

    static Collider& AddSolid(SceneObject& object, Vec3 size = Vec3(1), Vec3 center = {}, Shape shape = Shape::Box);
    static Collider& AddTrigger(SceneObject& object, Vec3 size = Vec3(1), Vec3 center = {}, Shape shape = Shape::Box);

    Collider();
    ~Collider() override;

    /// Sets of bits, by default layer 1 meeting all. Two colliders meet when each is on a layer that the other meets.
    Collider& SetLayers(std::uint32_t layers, std::uint32_t meets);

    bool IsTrigger() const { return isTrigger_; }
    /// In local units. A sphere's diameter is the largest of the three.
    Vec3 Size() const { return size_; }
    Vec3 Center() const { return center_; }

    void OnEnable() override;
    void OnTransformChanged() override;
    void OnDisable() override;

private:
    friend class PhysicsBody;
    friend class PhysicsSystem;

    static Collider& Add(SceneObject& object, Vec3 size, Vec3 center, Shape shape, bool isTrigger);

    /// Asks for a `Sync` before the next step.
    void RequestSync();
    /// Brings the proxy in line with the transform and the body.
    void Sync();
    /// Puts the transform where the simulated proxy was at `share` of the last step.
    void Show(float share);

    Shape shape_ = Shape::Box;
    Vec3 size_{1};
    Vec3 center_;
    bool isTrigger_ = false;
    std::uint32_t layers_ = 1;
    std::uint32_t meets_ = ~0u;

    /// There while the collider is running.
    std::unique_ptr<Proxy> proxy_;
    Ref<PhysicsBody> body_;
    bool awaitsSync_ = false;
    bool isShownAtRest_ = false;

    DESCRIBE(Collider, (Component), shape_, size_, center_, isTrigger_, layers_, meets_)
};

}  // namespace Engine
