#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "base/events/Event.h"
#include "base/lifetime/Ref.h"
#include "base/types/TypeOf.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Transform;

/// A behaviour of a scene object, which owns it. Everyone else holds a `Ref`. Main thread only.
///
/// A subclass names its base and its serialised fields with `DESCRIBE`; `Instantiate` copies exactly those. The
/// constructor runs before the component has an owner, and for templates too: real work belongs in the hooks.
class Component : public Tracked {
public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const { return owner_->GetTransform(); }
    const Type& GetType() const { return *type_; }

    /// A disabled component gets no steps; its routines go on.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    /// Whether this or its object is to be destroyed at the end of the frame.
    bool IsDoomed() const { return doomed_ || owner_->IsDoomed(); }

    template <class T>
    T* GetComponent() const {
        return owner_->GetComponent<T>();
    }

    /// Runs the routine's first step now. It ends when this component's object is deactivated or either is destroyed;
    /// on an inactive object it does not start, with an error in the log.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }

    /// The hooks, in the order of a life. Only the engine calls them, never for a template; an error that leaves one is
    /// logged. They are public so that the engine can see which a class overrides: the others cost nothing.

    /// Once, when the object is first active: inside the call that adds, instantiates or activates it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step, and after every `OnCreate` of a loading scene.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// The object's place in the world changed; not called again until that place has been read. Only take a note here.
    virtual void OnTransformChanged() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Whatever is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

private:
    friend class RunningRoutine;
    friend class SceneObject;
    friend class StepList;
    friend class World;
    friend struct Base::TypeAccess;

    /// The hooks that cost something per frame, as far as a class overrides them.
    struct Steps {
        bool physics = false;
        bool frame = false;
        bool transform = false;
    };

    template <class Self>
    static void DeclareSubclass(Declarations& declarations) {
        using Inherited = void (Component::*)();
        // clang-format off
        declarations.Add(Steps{!requires { { &Self::OnPhysicsStep } -> std::same_as<Inherited>; },
                               !requires { { &Self::OnFrame } -> std::same_as<Inherited>; },
                               !requires { { &Self::OnTransformChanged } -> std::same_as<Inherited>; }});
// clang-format on
}  // namespace Engine

/// Calls the hooks that bring the component in line with its own and its object's state.
void Refresh();
void SetRunning(bool running);
void Start();
void End();
void Call(void (Component::*hook)());

SceneObject* owner_ = nullptr;
const Type* type_ = nullptr;
Steps steps_;
bool enabled_ = true;
bool created_ = false;
bool running_ = false;
bool started_ = false;
bool doomed_ = false;
bool ended_ = false;
/// A routine runs only while this is what it was at its start.
std::uint32_t routineEpoch_ = 0;
/// Its places in the world's step lists.
std::int32_t physicsSlot_ = -1;
std::int32_t frameSlot_ = -1;

DESCRIBE(Component, ())
}
;

/// Destroys the component alone at the end of the frame. A transform goes only with its object.
void Destroy(Component& component);

}  // namespace Engine
