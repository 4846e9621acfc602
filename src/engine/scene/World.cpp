/*
 * Owns every scene object and takes it from adoption to deletion. Assemble holds back the hooks of
 * what a build makes until all of it stands. Reschedule queues running components for their start
 * and enters started ones in the step lists. Destruction has two phases: Doom only queues, and
 * DestroyDoomed later ends everything queued before it deletes anything. Components and objects
 * are queued as Refs, so entries that have died in the meantime read as null.
 */
#include "engine/scene/World.h"

#include <ranges>

#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TimeState.h"
#include "engine/scene/RoutineScheduler.h"

namespace Engine {

World::World()
    : physicsSteps_(&Component::OnPhysicsStep, &Component::physicsSlot_),
      frameSteps_(&Component::OnFrame, &Component::frameSlot_) {}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> created, Transform* parent) {
    using Stage = SceneObject::Stage;
    SceneObject& object = *created;
    // A list iterator stays valid while other objects come and go, so Delete can erase the object
    // directly.
    object.ownership_ = objects_.insert(objects_.end(), std::move(created));
    // A template or ended parent passes its stage on, even during an assembly, so that a child
    // added to a template does not go live.
    if (parent && parent->Owner().stage_ != Stage::Live && parent->Owner().stage_ != Stage::Assembling) {
        object.stage_ = parent->Owner().stage_;
    } else if (assembly_) {
        object.stage_ = assembly_->asTemplate ? Stage::Template : Stage::Assembling;
    }
    if (assembly_) assembly_->objects.push_back(&object);
    if (!parent && !object.IsTemplate()) object.scene_ = currentScene;
    object.activeInHierarchy_ = !parent || parent->Owner().activeInHierarchy_;
    // Linked last, because it calls the parent-changed hooks, which then find stage, scene and
    // activity settled.
    object.transform_->Link(parent);
    return object;
}

void World::Assemble(bool asTemplate, const std::function<void()>& build) {
    // What is copied while a scene or a template is being built becomes a part of that.
    if (assembly_ && !asTemplate) return build();

    Assembly assembly{asTemplate, {}};
    // The outer assembly is put aside, so a template built in the middle of a scene collects its
    // own objects. It is restored on both ways out.
    Assembly* outer = std::exchange(assembly_, &assembly);
    try {
        build();
    } catch (...) {
        assembly_ = outer;
        for (SceneObject* object : assembly.objects) Doom(*object, 0);
        throw;
    }
    assembly_ = outer;

    std::vector<Component*> waking;
    // All objects go live before any component is refreshed, so the first hook already finds the
    // whole group live. Template objects are passed over and stay as they are.
    for (SceneObject* object : assembly.objects) {
        if (object->stage_ != SceneObject::Stage::Assembling) continue;
        object->stage_ = SceneObject::Stage::Live;
        object->Collect(waking);
    }
    for (Component* component : waking) component->Refresh();
}

void World::Reschedule(Component& component) {
    if (component.running_ && !component.started_) unstarted_.emplace_back(component);
    const bool stepping = component.running_ && component.started_;
    physicsSteps_.SetMember(component, stepping && component.steps_.physics);
    frameSteps_.SetMember(component, stepping && component.steps_.frame);
}

void World::RunStarts() {
    // The size is read anew each round, so components queued by a start are started in this same
    // pass.
    for (std::size_t index = 0; index < unstarted_.size(); ++index) {
        if (Component* component = unstarted_[index].Get()) component->Start();
    }
    unstarted_.clear();
}

void World::Doom(SceneObject& object, float delay) {
    if (delay > 0) {
        delayed_.push_back({object, Time::Now() + delay});
    } else if (!std::exchange(object.doomed_, true)) {
        doomedObjects_.emplace_back(object);
    }
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.emplace_back(component);
}

void World::DoomScene(const std::string& name) {
    // Dooming leaves the list of roots untouched, so it can be walked directly.
    for (Transform* root : roots_) {
        const std::string& scene = root->Owner().scene_;
        if (!scene.empty() && (name.empty() || scene == name)) Doom(root->Owner(), 0);
    }
}

void World::DestroyDoomed() {
    std::erase_if(delayed_, [this](const DelayedDoom& doom) {
        const bool due = doom.due <= Time::Now() + TimeState::kTolerance;
        // With no delay this adds to doomedObjects_ and not to the list being erased from.
        if (due && doom.object) Doom(*doom.object, 0);
        return due || !doom.object;
    });

    // Every hook runs, and every routine is gone, before the first object is deleted.
    EndDoomed();
    // Taken out of the members first, so anything doomed while these are being deleted waits for
    // the next call.
    const auto components = std::exchange(doomedComponents_, {});
    const auto objects = std::exchange(doomedObjects_, {});
    RunState<RoutineScheduler>().Sweep();
    for (const Ref<Component>& doomed : components) {
        if (Component* component = doomed.Get()) {
            std::erase_if(component->owner_->components_, [=](const auto& held) { return held.get() == component; });
        }
    }
    // The last doomed goes first. One that was already deleted along with its parent reads as null
    // and is skipped.
    for (const Ref<SceneObject>& doomed : objects | std::views::reverse) {
        if (doomed) Delete(*doomed);
    }
}

void World::EndDoomed() {
    std::size_t components = 0;
    std::size_t objects = 0;
    // Hooks may doom more, so both sizes are checked each round and the newcomers end in this pass
    // too. Waiting components go before the next object. Indices are used because the lists can
    // grow.
    while (components < doomedComponents_.size() || objects < doomedObjects_.size()) {
        if (components < doomedComponents_.size()) {
            if (Component* component = doomedComponents_[components++].Get()) component->End();
        } else if (SceneObject* object = doomedObjects_[objects++].Get()) {
            End(*object);
        }
    }
}

void World::End(SceneObject& root) {
    std::vector<Component*> ending;
    root.Search(Inactive::Include, [&](SceneObject& object) {
        object.stage_ = SceneObject::Stage::Ended;
        object.Collect(ending);
        // Never matching makes the search visit the whole tree. Every object is marked ended
        // before the first End runs, and from then on SetParent refuses to move it.
        return false;
    });
    for (Component* component : ending) component->End();
}

void World::Delete(SceneObject& object) {
    // A hook may have moved a living object under one that had already ended.
    if (object.stage_ != SceneObject::Stage::Ended) End(object);
    Transform& transform = *object.transform_;
    while (!transform.children_.empty()) Delete(transform.children_.back()->Owner());
    // This takes the object out of its parent's children, which is what lets the loop over them in
    // the calling Delete finish.
    transform.Unlink();
    objects_.erase(object.ownership_);
}

void World::DestroyEverything() {
    // The scenes go first, as at any load: their last hooks may count on what is kept across loads.
    DoomScene({});
    DestroyDoomed();
    // Last hooks can create new roots, so this repeats until none are left. It also reaches
    // templates and kept objects, which DoomScene passes over for their empty scene name.
    while (!roots_.empty()) {
        for (Transform* root : roots_) Doom(root->Owner(), 0);
        DestroyDoomed();
    }
}

}  // namespace Engine
