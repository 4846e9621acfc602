/*
 * Gives two switched-off analytics adapters their start-up: one logs and resolves at once, the
 * other passes on its base's promise and reads a remote record once the modules are initialized.
 * Even a record that enables the second one leads only to a log line.
 */
#include "monetization/analytics/DisabledAdapters.h"

#include "core/app/App.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::Appsflyer {

IPromise<> AppsflyerManager::GetInitPromise() {
    Log::Info("Appsflyer is disabled. Ignoring...");
    return Promise<>::Resolved();
}

}  // namespace VantorFramework::Appsflyer

namespace VantorFramework::TenjinManager {

IPromise<> TenjinManager::GetInitPromise() {
    // The record's own default is true, so this keeps the flag off while waiting, and also when
    // there is no config module or the load yields null.
    config.enabled = false;
    Core::App<>::WaitForState(AppState::ModulesInitialized, Bind(&TenjinManager::LoadRemoteConfig));
    return AnalyticsAdapter::GetInitPromise();
}

void TenjinManager::LoadRemoteConfig() {
    cloudConfig_ = App().GetModule<ICloudConfigManager>();
    if (!cloudConfig_) return;
    cloudConfig_->LoadConfig<TenjinConfig>().Done(Bind([this](const std::shared_ptr<TenjinConfig>& loaded) {
        if (!loaded) return;
        Log::Info(
            Format("Tenjin config loaded: enabled: {0}. Log custom events: {1}", loaded->enabled, logCustomEvents));
        config = *loaded;
        if (config.enabled) Connect();
    }));
}

void TenjinManager::Connect() {
    Log::Info("Tenjin is disabled. Ignoring...");
}

}  // namespace VantorFramework::TenjinManager
