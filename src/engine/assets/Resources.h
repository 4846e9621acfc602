#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How a resource of class `T` is held: an asset is shared; a template, or its root's component, is the scene's.
template <class T>
using Resource = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, Ref<T>>;

/// The resource library: files of the resource folders, and assets and templates built by code. A path has no file
/// extension ("Configs/BootConfig"); one that is absolute or holds ".." names nothing. Each resource is made at its
/// first load and kept for the run. One that is broken is logged once, by name, and counts as missing. Main thread
/// only.
namespace Resources {

/// Folders are searched in the order added.
void AddFolder(const std::filesystem::path& folder);

/// What is built by code comes before any file, and replaces what was added under the same path before.
void AddAsset(std::string path, std::function<std::shared_ptr<Asset>()> build);

/// `build` creates the template's objects and returns their root, which is named after the path.
void AddTemplate(std::string path, std::function<SceneObject&()> build);

/// The first asset at `path` that is `wanted`. One file can be several kinds: a picture is a texture and a sprite.
std::shared_ptr<Asset> LoadAsset(const std::string& path, bool (*wanted)(const Asset&));
SceneObject* LoadTemplate(const std::string& path);

/// The paths in a folder and below it, sorted.
std::vector<std::string> List(const std::string& folder);

/// An asset class, `SceneObject` for a template, or a component or interface of a template's root. Empty when there is
/// none.
template <class T>
Resource<T> Load(const std::string& path) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        const auto wanted = [](const Asset& asset) {
            return std::is_same_v<T, Asset> || dynamic_cast<const T*>(&asset);
        };
        return std::static_pointer_cast<T>(LoadAsset(path, wanted));
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        return LoadTemplate(path);
    } else {
        SceneObject* root = LoadTemplate(path);
        return root ? root->GetComponent<T>() : nullptr;
    }
}

template <class T>
std::vector<Resource<T>> LoadAll(const std::string& folder) {
    std::vector<Resource<T>> found;
    for (const std::string& path : List(folder)) {
        if (Resource<T> resource = Load<T>(path)) found.push_back(std::move(resource));
    }
    return found;
}

}  // namespace Resources
}  // namespace Engine
