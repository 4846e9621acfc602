/*
 * Keeps local values and works out world values on demand. A change marks the transform and
 * everything below it stale, and the next read recomputes it, going up through stale ancestors
 * first. World-space setters convert into the parent's space and then use the local setters.
 * Re-parenting and reordering edit the parent's child list, or the World's list of roots.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "base/errors/Error.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, which takes the parent's rotation out.
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes the local steps in reverse: translation, then rotation, then scale.
    return DivideOrZero(glm::conjugate(localRotation_) * (inParent - LocalPosition()), localScale_);
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already, so the walk can stop. It also means
    // watchers hear of the first change only, until a read has made the values fresh again.
    if (std::exchange(stale_, true)) return;
    for (Transform* child : children_) child->Invalidate();
    for (Component* watcher : watchers_) watcher->OnTransformChanged();
}

void Transform::Recompute() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(LocalPosition(), 1);
    if (parent_) {
        // Reading the parent through InWorld refreshes it first, so a fresh transform never sits
        // below a stale one.
        const WorldValues& above = parent_->InWorld();
        world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
    } else {
        world_ = {local, localRotation_, localScale_};
    }
    stale_ = false;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    SceneObject& object = Owner();
    // An ended object keeps its place until it is deleted.
    if (parent == parent_ || object.stage_ == SceneObject::Stage::Ended) return;
    if (parent && parent->IsChildOf(*this)) throw ArgumentError("Cannot put " + object.Name() + " under itself");

    // Copied before unlinking, since the stored values are overwritten once the new parent counts.
    const WorldValues before = InWorld();
    // Only roots carry a scene name that counts, so it is taken from the old root while still
    // linked; an object that becomes a root thus stays in its scene.
    object.scene_ = Root().Owner().scene_;
    Unlink();
    Link(parent);
    if (keep == Keep::World) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 6 under a parent scaled by 2 gives a local scale of 3.
        SetLocalScale(parent ? DivideOrZero(before.scale, parent->Scale()) : before.scale);
    }
    object.RefreshActivity();
}

void Transform::Link(Transform* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    Invalidate();
    OnParentChanged();
    if (parent_) parent_->OnChildrenChanged();
}

void Transform::Unlink() {
    // From the back: what was added last is the likeliest to leave.
    std::vector<Transform*>& siblings = Siblings();
    // The base of a reverse iterator points one past its element, hence the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (Transform* former = std::exchange(parent_, nullptr)) former->OnChildrenChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : RunState<World>().Roots();
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    // The index is the place in the finished list: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->OnChildrenChanged();
}

void Transform::Watch(Component& watcher, bool watching) {
    if (watching) {
        watchers_.push_back(&watcher);
    } else {
        std::erase(watchers_, &watcher);
    }
}

}  // namespace Engine
