/*
 * Finds, builds and keeps resources by path. `LoadAsset` tries what code added and then walks the
 * file kinds in order, while `LoadTemplate` looks at added templates alone; both end in
 * `Materialise`, which builds at the first request and remembers the outcome, failures included. A
 * loader may call back into the library, as sprites do for their texture, so the entries live in
 * maps, where an insertion leaves references to the others valid. Folders belong before the first
 * load, as a file once found missing stays missing.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "base/io/Files.h"
#include "engine/assets/FileKinds.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

/// A resource that is made once, when it is first asked for.
template <class Held, class Built = Held>
struct Lazy {
    std::function<Built()> build;
    // Unset until the first request. Set but null means that it is being made, or that making it
    // failed or gave nothing.
    std::optional<Held> held;
};

struct Library {
    std::vector<fs::path> folders;
    std::map<std::string, Lazy<std::shared_ptr<Asset>>> assets;
    std::map<std::string, Lazy<Ref<SceneObject>, SceneObject&>> templates;
    // Keyed by kind as well, since one path can give a different asset for each. The kind's
    // address can serve as a key because the table of kinds is static.
    std::map<std::pair<std::string, const FileKind*>, std::optional<std::shared_ptr<Asset>>> files;
};

bool StaysInside(const std::string& path) {
    const fs::path parts(path);
    return path.find('\0') == path.npos && parts.is_relative() && std::ranges::count(parts, fs::path("..")) == 0;
}

/// Gives what is held, making and naming it first when this is the first time.
template <class Held, class Make>
Held Materialise(std::optional<Held>& held, const std::string& path, std::string_view extension, Make make) {
    if (held) return *held;
    // Empty meanwhile, so that a resource that asks for itself finds nothing instead of never returning.
    held.emplace();
    try {
        if (Held made = make()) {
            // "Configs/BootConfig" is named "BootConfig". Without a slash, `npos + 1` wraps to 0
            // and the whole path is the name.
            made->SetName(path.substr(path.rfind('/') + 1));
            held = made;
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Cannot load <b>{}{}</b>: {}", path, extension, error.what()));
    }
    return *held;
}

std::shared_ptr<Asset> LoadFile(const std::string& path, const FileKind& kind) {
    Library& library = RunState<Library>();
    return Materialise(library.files[{path, &kind}], path, kind.extension, [&]() -> std::shared_ptr<Asset> {
        for (const fs::path& folder : library.folders) {
            if (auto bytes = ReadFile(folder / (path + std::string(kind.extension)))) {
                // The first folder that has the file decides: if it is broken, the exception ends
                // the search and later folders are not tried.
                return kind.load(path, std::move(*bytes));
            }
        }
        return nullptr;
    });
}

}  // namespace

void AddFolder(const fs::path& folder) {
    RunState<Library>().folders.push_back(folder);
}

void AddAsset(std::string path, std::function<std::shared_ptr<Asset>()> build) {
    RunState<Library>().assets[std::move(path)] = {std::move(build)};
}

void AddTemplate(std::string path, std::function<SceneObject&()> build) {
    RunState<Library>().templates[std::move(path)] = {std::move(build)};
}

std::shared_ptr<Asset> LoadAsset(const std::string& path, bool (*wanted)(const Asset&)) {
    if (path.empty() || !StaysInside(path)) return nullptr;
    auto& built = RunState<Library>().assets;
    if (const auto entry = built.find(path); entry != built.end()) {
        const auto asset = Materialise(entry->second.held, path, {}, entry->second.build);
        // One of another class does not end the search, so a file at the same path can still be
        // found.
        if (asset && wanted(*asset)) return asset;
    }
    for (const FileKind& kind : FileKinds()) {
        const auto asset = LoadFile(path, kind);
        if (asset && wanted(*asset)) return asset;
    }
    return nullptr;
}

SceneObject* LoadTemplate(const std::string& path) {
    auto& templates = RunState<Library>().templates;
    const auto entry = templates.find(path);
    if (entry == templates.end()) return nullptr;
    return Materialise(entry->second.held, path, {}, [&] { return Ref(BuildTemplate(entry->second.build)); }).Get();
}

std::vector<std::string> List(const std::string& folder) {
    if (!StaysInside(folder)) return {};
    const Library& library = RunState<Library>();
    // The slash keeps "Configs" from matching "ConfigsOld/A"; an empty folder matches everything.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    std::set<std::string> paths;
    const auto addBuilt = [&](const auto& entries) {
        for (const auto& entry : entries) {
            if (entry.first.starts_with(prefix)) paths.insert(entry.first);
        }
    };
    addBuilt(library.assets);
    addBuilt(library.templates);
    for (const fs::path& root : library.folders) {
        // Takes the error for a root that lacks this folder, which then adds no files instead of
        // throwing.
        std::error_code missing;
        for (const auto& file : fs::recursive_directory_iterator(root / prefix, missing)) {
            if (file.is_regular_file()) paths.insert(file.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Engine::Resources
