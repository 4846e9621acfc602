/*
 * An abstract interface for moving files and config assets to and from the backend, with the MIME
 * types that label an upload. Each transfer hands back a promise, so its outcome arrives there.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "engine/assets/Asset.h"

namespace VantorFramework::Core {

namespace ContentType {

inline constexpr std::string_view Bundle = "application/x-gzip";
// Stands for JPEG only; a PNG picture needs `Png`.
inline constexpr std::string_view Texture = "image/jpeg";
inline constexpr std::string_view Png = "image/png";
inline constexpr std::string_view Text = "text/plain";
inline constexpr std::string_view Json = "application/json";

}  // namespace ContentType

/// Files kept on the backend.
class ICloudStorage : public virtual IModule {
public:
    /// `contentType` is one of `ContentType`.
    virtual IPromise<std::string> UploadFile(const std::string& sourcePath, const std::string& destinationPath,
                                             std::string_view contentType) = 0;
    // The promise carries no value, so the caller keeps its own pointer to the asset to read
    // afterwards.
    virtual IPromise<> DownloadConfig(std::shared_ptr<Asset> configToOverride) = 0;
    virtual IPromise<> UploadConfig(std::shared_ptr<Asset> config) = 0;
    virtual IPromise<std::string> DownloadRaw(const std::string& path) = 0;

    DESCRIBE(ICloudStorage, (IModule))
};

}  // namespace VantorFramework::Core
