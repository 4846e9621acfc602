/*
 * Turns the bytes of a resource file into an asset, through a table that pairs file extensions
 * with loader functions. A configuration loader throws on an unknown class, and the library logs
 * that and counts the resource as missing. An extension may stand in several rows, because one
 * picture gives both a texture and a sprite.
 */
#include "engine/assets/FileKinds.h"

#include "base/json/Json.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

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

std::shared_ptr<Asset> LoadSvg(const std::string&, std::string bytes) {
    return Texture::FromSvg(std::move(bytes));
}

std::shared_ptr<Asset> LoadBitmap(const std::string&, std::string bytes) {
    return std::make_shared<Texture>(Bitmap::Decode(bytes));
}

// Goes back through the library, so that the sprite shares the texture that others load; the bytes
// given here go unused.
std::shared_ptr<Asset> LoadSprite(const std::string& path, std::string) {
    const auto texture = Resources::Load<Texture>(path);
    return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

// The texture rows stand before the sprite rows, so a picture asked for as a plain `Asset` comes
// back as a texture.
constexpr FileKind kKinds[] = {
    {".json", LoadConfiguration}, {".txt", LoadText},   {".csv", LoadText},   {".svg", LoadSvg},
    {".png", LoadBitmap},         {".jpg", LoadBitmap}, {".svg", LoadSprite}, {".png", LoadSprite},
    {".jpg", LoadSprite},
};

}  // namespace

std::span<const FileKind> FileKinds() {
    return kKinds;
}

}  // namespace Engine
