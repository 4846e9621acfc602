#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/types/TypeOf.h"
#include "core/Framework.h"
#include "engine/assets/Asset.h"

namespace VantorFramework::Core {

class ILink {
public:
    virtual ~ILink() = default;

    virtual bool IsEmpty() const = 0;
    virtual bool HasValue() const = 0;
};

/// A serialisable reference to a resource by its path. Main thread only.
class Link : public ILink {
public:
    static constexpr std::string_view PathPropertyName = "Path";
    /// The path of a link to nothing.
    static constexpr std::string_view NULL_PATH = "null";

    template <std::derived_from<Link> T>
    static T Create(std::string path) {
        T link;
        link.Path = std::move(path);
        return link;
    }

    /// A link to `asset` in `folder` of the link class's own folder.
    template <std::derived_from<Link> T>
    static T Create(std::string_view folder, const Asset& asset) {
        return Create<T>(JoinPath(GetLinkFolder(TypeOf<T>()), folder, asset.Name()));
    }

    template <std::derived_from<Link> T>
    static T CreateNull() {
        return T();
    }

    /// Cuts the authoring tool's root folder from a path.
    static std::string AssetToLinkPath(std::string_view assetPath);
    static std::string GetLinkFolder(const Type& linkType);

    bool IsEmpty() const final { return Path.empty() || Path == NULL_PATH; }
    bool HasValue() const override { return Path != NULL_PATH; }

    /// Drops what is cached; call it after changing `Path`.
    virtual void Reset() { cachedHash_ = 0; }
    virtual const std::string& GetPath() const { return Path; }
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() { Reset(); }

    /// The path as the resource library takes it: without a file extension.
    std::string ResourcesPath() const;
    std::string GetName() const;
    virtual std::string ToString() const;

    std::int32_t GetHashCode() const;
    bool Equals(const Link& other) const { return Path == other.Path; }
    bool operator==(const Link& other) const { return Equals(other); }

    std::string Path{NULL_PATH};

private:
    static std::string JoinPath(std::string_view linkFolder, std::string_view folder, std::string_view name);

    mutable std::int32_t cachedHash_ = 0;

    DESCRIBE(Link, (), Path)
};

class SceneLink final : public Link {
public:
    bool HasValue() const override { return !IsEmpty(); }

    /// The scene's name.
    std::string ToString() const override;

    DESCRIBE(SceneLink, (Link))
};

}  // namespace VantorFramework::Core
