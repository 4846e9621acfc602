#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/modules/BehaviourModule.h"
#include "core/services/device/INetworkManager.h"
#include "engine/net/HttpTransport.h"

namespace VantorFramework::Network {

/// GET requests as promises. It neither logs nor retries; a download ends at the engine's default time-out.
class NetworkManager final : public BehaviourModule, public INetworkManager {
public:
    IPromise<std::string> Get(const std::string& url, int timeoutSeconds = 5) override;
    IPromise<std::shared_ptr<Texture>> DownloadImage(const std::string& url) override;
    IPromise<std::string> DownloadRaw(const std::string& url,
                                      std::function<void(std::int64_t)> progressBytes = {}) override;

private:
    Promise<std::string> Fetch(HttpRequest request, HttpProgressCallback onProgress = {});

    /// By address, for the rest of the run.
    std::map<std::string, std::shared_ptr<Texture>> downloadedTextures_;

    DESCRIBE(NetworkManager, (BehaviourModule, INetworkManager))
    ATTRIBUTES(DefaultModuleAttribute{}, DisallowCustomModuleBehavioursAttribute{})
};

}  // namespace VantorFramework::Network
