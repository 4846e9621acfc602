/*
 * Derives folders, names and display text from link paths, and caches the path's hash. A link made
 * for an asset joins its class's declared folder, the given folder and the asset's name.
 */
#include "core/links/Link.h"

#include <algorithm>

#include "core/helpers/ExtentionMethods.h"
#include "core/links/LinkAttributes.h"

namespace VantorFramework::Core {
namespace {

std::string FileName(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string Link::AssetToLinkPath(std::string_view assetPath) {
    constexpr std::size_t kRootLength = 7;
    // The cut is by length alone, whatever the characters are. `min` keeps `substr` from throwing
    // on a shorter path, which comes out empty.
    return std::string(assetPath.substr(std::min(kRootLength, assetPath.size())));
}

std::string Link::GetLinkFolder(const Type& linkType) {
    const auto* attribute = linkType.Attribute<LinkFolderAttribute>();
    return attribute ? attribute->folder : "";
}

std::string Link::JoinPath(std::string_view linkFolder, std::string_view folder, std::string_view name) {
    std::string path;
    for (const std::string_view part : {linkFolder, folder}) {
        // An empty part adds no slash, so the result never starts with a stray one.
        if (!part.empty()) path.append(part).append("/");
    }
    return path.append(name);
}

std::string Link::ResourcesPath() const {
    return std::string(ExtentionMethods::RemoveExtention(GetPath()));
}

std::string Link::GetName() const {
    return FileName(Path);
}

std::string Link::ToString() const {
    std::string text = Path;
    std::ranges::replace_if(
        text, [](char letter) { return letter == '/' || letter == '\\'; }, '-');
    return text;
}

std::int32_t Link::GetHashCode() const {
    // 0 doubles as "not computed yet", so a path that hashes to 0 is hashed again at each call.
    if (cachedHash_ == 0) cachedHash_ = static_cast<std::int32_t>(std::hash<std::string>()(Path));
    return cachedHash_;
}

std::string SceneLink::ToString() const {
    return FileName(ResourcesPath());
}

}  // namespace VantorFramework::Core
