#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/StepList.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Owns every object of the run, templates included, and moves their components through their lives.
/// For the engine's own use: the layers above go through `SceneObject`, `Scenes` and `Instantiate`.
class World {
public:
    World();

    SceneObject& Adopt(std::unique_ptr<SceneObject> object, Transform* parent);
    std::vector<Transform*>& Roots() { return roots_; }

    /// The scene that new root objects belong to.
    std::string currentScene = "Untitled";

    void Assemble(bool asTemplate, const std::function<void()>& build);

    /// Puts a component on, or takes it off, the lists that its state calls for.
    void Reschedule(Component& component);
    void RunStarts();
    void RunPhysicsSteps() { physicsSteps_.Run(); }
    void RunFrameSteps() { frameSteps_.Run(); }

    void Doom(SceneObject& object, float delay);
    void Doom(Component& component);
    /// Dooms the roots of one scene, or with an empty name those of every scene.
    void DoomScene(const std::string& name);

    /// The only place where objects and components are deleted; never called from inside a callback.
    void DestroyDoomed();
    void DestroyEverything();

private:
    struct Assembly {
        bool asTemplate;
        std::vector<SceneObject*> objects;
    };

    struct DelayedDoom {
        Ref<SceneObject> object;
        double due;
    };

    /// Calls the last hooks of everything doomed, and of whatever those hooks doom.
    void EndDoomed();
    void End(SceneObject& root);
    void Delete(SceneObject& object);

    std::list<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    Assembly* assembly_ = nullptr;

    std::vector<Ref<Component>> unstarted_;
    StepList physicsSteps_;
    StepList frameSteps_;

    std::vector<DelayedDoom> delayed_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace Engine
