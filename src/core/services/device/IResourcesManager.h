#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/lifetime/Ref.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"

namespace VantorFramework::Core {

/// The resource library as a module. `T` is what `Resources::Load` takes, and by default any asset.
class IResourcesManager : public virtual IModule {
public:
    /// Empty when there is none.
    template <class T = Asset>
    Resource<T> Load(const std::string& path) {
        if constexpr (std::derived_from<T, Asset>) {
            return std::static_pointer_cast<T>(LoadAsset(path, [](const Asset& asset) { return Is<T>(&asset); }));
        } else if constexpr (std::same_as<T, SceneObject>) {
            return LoadTemplate(path);
        } else {
            const Ref<SceneObject> root = LoadTemplate(path);
            return root ? root->GetComponent<T>() : nullptr;
        }
    }

    /// Replaces the contents of `values`, which may be a list of one of `T`'s bases.
    template <class T = Asset, class Value>
    void LoadAll(const std::string& folder, std::vector<Value>& values) {
        values.clear();
        for (const std::string& path : List(folder)) {
            if (Resource<T> resource = Load<T>(path)) values.push_back(std::move(resource));
        }
    }

    /// Loads it to find out.
    template <class T>
    bool Exists(const std::string& path) {
        return Load<T>(path) != nullptr;
    }

    /// Loads inside the call: the promise is resolved before it is returned, with nothing when there is no such asset.
    template <class T>
    IPromise<Resource<T>> LoadAsync(const std::string& path) {
        return Promise<Resource<T>>::Resolved(Load<T>(path));
    }

    /// As `LoadAsync`, for everything in the folder and below it.
    template <class T>
    IPromise<std::vector<Resource<T>>> LoadAllAsync(const std::string& folder) {
        std::vector<Resource<T>> values;
        LoadAll<T>(folder, values);
        return Promise<std::vector<Resource<T>>>::Resolved(std::move(values));
    }

protected:
    /// As their namesakes in `Resources`.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, bool (*wanted)(const Asset&)) = 0;
    virtual SceneObject* LoadTemplate(const std::string& path) = 0;
    virtual std::vector<std::string> List(const std::string& folder) = 0;

private:
    template <class T>
    static bool Is(const Asset* asset) {
        return dynamic_cast<const T*>(asset) != nullptr;
    }

    DESCRIBE(IResourcesManager, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
