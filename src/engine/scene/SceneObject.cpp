/*
 * Creates scene objects, spreads activity through the tree and searches it depth first. Create
 * attaches the transform first, hands the object to the World for ownership and linking, and only
 * then wakes it, because adopting settles its stage and activity. Later components go through
 * Attach and then Wake, and between the two a caller can configure them. Destruction and assembly
 * are passed on to the World.
 */
#include "engine/scene/SceneObject.h"

#include "engine/runtime/RunState.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject& SceneObject::Create(const Type& transformClass, std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> created(new SceneObject);
    created->name_ = std::move(name);
    created->transform_ = &dynamic_cast<Transform&>(created->Attach(transformClass));
    SceneObject& object = RunState<World>().Adopt(std::move(created), parent);
    Wake(*object.transform_);
    return object;
}

SceneObject::~SceneObject() {
    // Handles expire before the components go. The components go from the back, so the transform,
    // attached first, is the last.
    ExpireHandles();
    while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is right before the first hook runs, and the hooks are free to change the hierarchy.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!Parent() || Parent()->activeInHierarchy_);
    // Stopping here is enough, as everything below depends on this flag. Switching on a parent
    // whose child has activeSelf_ false leaves that child at false, so its subtree is not walked.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Transform* child : transform_->Children()) child->Owner().SpreadActivity(affected);
}

bool SceneObject::IsDoomed() const {
    return doomed_ || (Parent() && Parent()->IsDoomed());
}

void SceneObject::KeepAcrossLoads() {
    // Only the root's scene name counts, and DoomScene passes over a root whose name is empty.
    transform_->Root().Owner().scene_.clear();
}

Component& SceneObject::AddComponent(const Type& type) {
    Component& component = Attach(type);
    Wake(component);
    return component;
}

Component& SceneObject::Attach(const Type& type) {
    Component& component = *components_.emplace_back(type.New<Component>());
    component.owner_ = this;
    component.type_ = &type;
    component.steps_ = *type.Attribute<Component::Steps>();
    return component;
}

void SceneObject::Wake(Component& component) {
    component.Refresh();
}

Component* SceneObject::GetComponent(const Type& type) const {
    for (const auto& component : components_) {
        if (type.IsAssignableFrom(component->GetType())) return component.get();
    }
    return nullptr;
}

SceneObject* SceneObject::Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches) const {
    SceneObject& self = transform_->Owner();
    if (matches(self)) return &self;
    for (Transform* child : transform_->Children()) {
        // Only descendants are skipped: the object that the search starts from is tested even when
        // inactive.
        if (inactive == Inactive::Skip && !child->Owner().activeSelf_) continue;
        if (SceneObject* found = child->Owner().Search(inactive, matches)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    // Search tests its starting object first, so that one is ruled out here.
    return Search(Inactive::Include, [&](SceneObject& object) { return &object != this && object.name_ == name; });
}

SceneObject* SceneObject::Parent() const {
    Transform* parent = transform_->Parent();
    return parent ? &parent->Owner() : nullptr;
}

void Destroy(SceneObject& object, float delay) {
    RunState<World>().Doom(object, delay);
}

void Assemble(const std::function<void()>& build) {
    RunState<World>().Assemble(false, build);
}

SceneObject& BuildTemplate(const std::function<SceneObject&()>& build) {
    SceneObject* root = nullptr;
    // When build throws, Assemble throws on, so root is never dereferenced while null.
    RunState<World>().Assemble(true, [&] { root = &build(); });
    return *root;
}

}  // namespace Engine
