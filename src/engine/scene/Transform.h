#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Whether a re-parented object stays where it is in the world, or keeps its local values and moves with the parent.
enum class Keep { World, Local };

/// An object's place in the hierarchy and in space. World values are worked out when they are read, and kept.
class Transform : public Component {
public:
    virtual Vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 position);
    const Quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    void SetPosition(Vec3 position);
    const Quat& Rotation() const { return InWorld().rotation; }
    void SetRotation(const Quat& rotation);
    /// The product of the local scales: exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 Scale() const { return InWorld().scale; }

    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// From local to world space.
    const Mat4& Matrix() const { return InWorld().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return parent_; }
    Transform& Root() { return parent_ ? parent_->Root() : *this; }
    /// Makes it the last child of `parent`, or a root. Raises `ArgumentError` for a parent that is below this one.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The live list: copy it before a walk that re-parents or creates objects.
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    /// An index outside the list means its nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

protected:
    /// For a subclass that works out its own `LocalPosition`: says that it may have changed.
    void Invalidate();

    /// Also called for templates. `OnChildrenChanged` covers adding, removing and reordering.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class Component;
    friend class Copier;
    friend class World;

    struct WorldValues {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    const WorldValues& InWorld() const {
        if (stale_) Recompute();
        return world_;
    }
    void Recompute() const;
    std::vector<Transform*>& Siblings() const;
    void Link(Transform* parent);
    void Unlink();
    void Watch(Component& watcher, bool watching);

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<Component*> watchers_;
    mutable WorldValues world_;
    /// Whatever is below a stale transform is stale too.
    mutable bool stale_ = true;

    DESCRIBE(Transform, (Component), localPosition_, localRotation_, localScale_)
};

}  // namespace Engine
