#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/links/LinkTo.h"
#include "core/modules/Module.h"
#include "core/modules/ModuleConfig.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/device/ISerializator.h"
#include "services/backend/BackendCalls.h"

namespace VantorFramework::Playfab {

class PlayfabConfigManagerConfig final : public ModuleConfig {
public:
    /// Restored at the start, and then kept up to date in place.
    std::vector<LinkTo<Asset>> configsToSync;

    /// Unscaled seconds from the end of one pass to the start of the next; 0 or less for no repetition.
    float autoSyncFrequency = 30;

    DESCRIBE(PlayfabConfigManagerConfig, (ModuleConfig), configsToSync, autoSyncFrequency)
};

/// Configuration from the backend's title data, with a copy on the device for starts without a network.
class PlayfabConfigManager final : public Module, public ICloudConfigManager {
public:
    /// Reloads every configured asset. The pass that was started last is the only one to have a successor.
    IPromise<> SyncConfigs();

private:
    IPromise<> GetInitPromise() override;
    IPromise<std::shared_ptr<void>> LoadRecord(const Type& type) override;
    IPromise<> Override(std::shared_ptr<Asset> config, const Type& askedType) override;

    void SyncAfterLogin();
    std::vector<std::shared_ptr<Asset>> AssetsToSync() const;

    /// The entry of `type`, after a login when one is needed. Rejects, and logs why, when there is no text to be had.
    IPromise<std::string> FetchEntry(const Type& type, const Type& askedType);

    Ref<ICloudAuthentication> auth_;
    std::shared_ptr<PlayfabConfigManagerConfig> config_;
    int runningPasses_ = 0;
    std::uint64_t latestPass_ = 0;

    DESCRIBE(PlayfabConfigManager, (Module, ICloudConfigManager))
    ATTRIBUTES(DependsOn<ICloudAuthentication, ISerializator>(), Configurable<PlayfabConfigManagerConfig>())
};

}  // namespace VantorFramework::Playfab
