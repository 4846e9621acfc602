#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A load or unload under way. It is carried out at the end of the frame in which it was asked for.
struct SceneOperation {
    bool done = false;
    Event<> Completed;
};

/// Scenes by name, and lookups over everything that is loaded. Main thread only.
namespace Scenes {

enum class LoadMode { Replace, Additive };

/// `build` creates the scene's objects; none gets a hook before it has returned.
void Add(std::string name, std::function<void()> build);
bool Exists(const std::string& name);

/// Replacing destroys everything that is not kept across loads. An unknown name is logged and gives null.
std::shared_ptr<SceneOperation> Load(const std::string& name, LoadMode mode = LoadMode::Replace);

/// Null when the scene is not loaded.
std::shared_ptr<SceneOperation> Unload(const std::string& name);

/// The name of the scene that last replaced the others.
const std::string& Active();

/// The first object that `matches`, in hierarchy order, or null. Templates are never looked at.
SceneObject* Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches);

SceneObject* FindByName(std::string_view name, Inactive inactive = Inactive::Skip);
SceneObject* FindByTag(std::string_view tag);

/// The first component that is a `T`, class or interface, or null.
template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    SceneObject* object =
        Search(inactive, [](SceneObject& candidate) { return candidate.GetComponent<T>() != nullptr; });
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    Search(inactive, [&](SceneObject& object) { return object.Collect(found), false; });
    return found;
}

}  // namespace Scenes
}  // namespace Engine
