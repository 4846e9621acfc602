/*
 * Keeps scene builders by name and turns loads and unloads into requests that CarryOutRequests
 * works through in the order asked. A replacing load first destroys what belongs to a scene, then
 * makes its name the active one and builds it; an additive load only builds. Lookups walk the
 * World's roots and search each tree in turn.
 */
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include "engine/runtime/Guarded.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/SceneLoading.h"
#include "engine/scene/World.h"

namespace Engine {

std::shared_ptr<SceneOperation> SceneLoading::Ask(std::function<void()> carryOut) {
    return requests.emplace_back(Request{std::move(carryOut), std::make_shared<SceneOperation>()}).operation;
}

void SceneLoading::CarryOutRequests() {
    // The list is taken out first, so a request made by a builder, hook or Completed handler waits
    // for the next call.
    for (const Request& request : std::exchange(requests, {})) {
        Guarded(typeid(SceneLoading), request.carryOut);
        // Set before the event is raised, so handlers already see the operation as done.
        request.operation->done = true;
        Guarded(typeid(SceneOperation), [&] { request.operation->Completed.Raise(); });
    }
}

namespace Scenes {
namespace {

SceneLoading& State() {
    return RunState<SceneLoading>();
}

/// An empty name clears every scene.
void Clear(const std::string& name) {
    RunState<World>().DoomScene(name);
    // Dooming only queues the objects. Destroying them here means the old scene is gone before
    // Build makes the new one.
    RunState<World>().DestroyDoomed();
    std::erase_if(State().loaded, [&](const std::string& loaded) { return name.empty() || loaded == name; });
}

void Build(const std::string& name) {
    // Adopt stamps this name on new roots. With A active, adding B sets it to B for the build and
    // then back to A; after a replacing load name equals active, so it stays.
    std::string& current = RunState<World>().currentScene;
    const std::string previous = std::exchange(current, name);
    State().loaded.insert(name);
    Guarded(typeid(SceneLoading), [&] { Assemble(State().builders.at(name)); });
    if (name != State().active) current = previous;
}

}  // namespace

void Add(std::string name, std::function<void()> build) {
    State().builders[std::move(name)] = std::move(build);
}

bool Exists(const std::string& name) {
    return State().builders.contains(name);
}

std::shared_ptr<SceneOperation> Load(const std::string& name, LoadMode mode) {
    if (!Exists(name)) {
        Log::Error(fmt::format("There is no scene named <b>{}</b>", name));
        return nullptr;
    }
    return State().Ask([name, mode] {
        if (mode == LoadMode::Replace) {
            Clear({});
            State().active = name;
        }
        Build(name);
    });
}

std::shared_ptr<SceneOperation> Unload(const std::string& name) {
    // Checked when asked, so a load still waiting in the same frame does not count as loaded.
    return State().loaded.contains(name) ? State().Ask([name] { Clear(name); }) : nullptr;
}

const std::string& Active() {
    return State().active;
}

SceneObject* Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches) {
    for (Transform* root : RunState<World>().Roots()) {
        const SceneObject& object = root->Owner();
        // An inactive root has to be skipped here, since the object's own Search tests its start
        // whatever its activity.
        if (object.IsTemplate() || (inactive == Inactive::Skip && !object.ActiveSelf())) continue;
        if (SceneObject* found = object.Search(inactive, matches)) return found;
    }
    return nullptr;
}

SceneObject* FindByName(std::string_view name, Inactive inactive) {
    return Search(inactive, [name](SceneObject& object) { return object.Name() == name; });
}

SceneObject* FindByTag(std::string_view tag) {
    return Search(Inactive::Skip, [tag](SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace Scenes
}  // namespace Engine
