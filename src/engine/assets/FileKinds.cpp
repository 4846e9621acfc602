#include "engine/assets/FileKinds.h"

#include "base/json/Json.h"
#include "base/types/TypeRegistry.h"

namespace Engine {
namespace {

struct ConfigurationHeader {
    std::string assetType;
    DESCRIBE(ConfigurationHeader, (), assetType)
};

std::shared_ptr<Asset> LoadConfiguration(const std::string&, std::string bytes) {
    const std::string name = Json::Read<ConfigurationHeader>(bytes).assetType;
    const Type* type = TypeRegistry::Find(name);
    if (!type) throw FormatError("\"assetType\" names no known class: \"" + name + '"');
    std::shared_ptr<Asset> asset = type->New<Asset>();
    Json::Overwrite(bytes, *asset);
    return asset;
}

std::shared_ptr<Asset> LoadText(const std::string&, std::string bytes) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(bytes);
    return asset;
}

constexpr FileKind kKinds[] = {
    {".json", LoadConfiguration},
    {".txt", LoadText},
    {".csv", LoadText},
};

}  // namespace

std::span<const FileKind> FileKinds() {
    return kKinds;
}

}  // namespace Engine
