/*
 * Fills configuration objects from the copy on the device first and then from the backend's title
 * data, writing text that parses back to the device. Startup restores the listed assets and begins
 * a sync pass, at once or after a login; a finished pass schedules the next. `LoadRecord` and
 * `Override` both get their text from `FetchEntry`, and when it rejects they still resolve,
 * leaving the caller with the local values.
 */
#include "services/backend/config/PlayfabConfigManager.h"

#include "base/json/Json.h"
#include "core/app/IApp.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/Log.h"
#include "services/backend/BackendSession.h"

namespace VantorFramework::Playfab {

IPromise<> PlayfabConfigManager::GetInitPromise() {
    config_ = GetModuleConfig<PlayfabConfigManagerConfig>();
    auth_ = App().GetModule<ICloudAuthentication>();
    for (const auto& asset : AssetsToSync()) App().Serializator()->Deserialize(ObjectView::Of(*asset));

    // Already logged in, startup waits for the first pass; otherwise it resolves at once with the
    // restored copies, and the login starts the pass.
    if (auth_->LoggedIn()) return SyncConfigs();
    auth_->OnLogin.Add(this, &PlayfabConfigManager::SyncAfterLogin);
    return Promise<>::Resolved();
}

void PlayfabConfigManager::SyncAfterLogin() {
    // This may be a running pass's own login.
    if (runningPasses_ > 0) return;
    // While the login is being announced `Connected` is still false, and each load would log in once more.
    App().Timer()->WaitForNextFrame().Done(Bind([this] { SyncConfigs(); }));
}

IPromise<> PlayfabConfigManager::SyncConfigs() {
    const auto assets = AssetsToSync();
    if (assets.empty()) return Promise<>::Resolved();

    // Raised before the loads begin, because a load may itself log in, and `SyncAfterLogin` must
    // then see a pass running.
    ++runningPasses_;
    const std::uint64_t pass = ++latestPass_;
    std::vector<IPromise<>> loads;
    for (const auto& asset : assets) loads.push_back(LoadConfig(asset));

    // Keeps a single chain of passes. If pass 1 has ended and is waiting out its 30 seconds when a
    // login starts pass 2, the timer of pass 1 finds 1 != 2 and does nothing; pass 2 schedules its
    // own successor.
    const auto nextPass = [this, pass] {
        if (pass == latestPass_) SyncConfigs();
    };
    return Promise<>::All(loads).Then(Bind([this, nextPass] {
        --runningPasses_;
        if (config_->autoSyncFrequency > 0)
            App().Timer()->WaitForUnscaled(config_->autoSyncFrequency).Done(Bind(nextPass));
    }));
}

std::vector<std::shared_ptr<Asset>> PlayfabConfigManager::AssetsToSync() const {
    std::vector<std::shared_ptr<Asset>> assets;
    if (!config_) return assets;
    for (const auto& link : config_->configsToSync) {
        if (link.HasValue()) assets.push_back(link.Value());
    }
    return assets;
}

IPromise<std::shared_ptr<void>> PlayfabConfigManager::LoadRecord(const Type& type) {
    const auto promise = Promise<std::shared_ptr<void>>::Create();
    const std::shared_ptr<void> local = App().Serializator()->Deserialize(type);
    const auto onText = [this, &type, local, promise](const std::string& text) {
        std::shared_ptr<void> record = local;
        try {
            // Parsing goes into a new object, so text that fails halfway leaves `local` untouched
            // as the answer.
            const std::shared_ptr<void> remote = type.NewShared();
            const ObjectView object{&type, remote.get()};
            Json::Overwrite(text, object);
            record = remote;
            App().Serializator()->Serialize(object, type);
        } catch (const Error& error) {
            Log(error.Message());
        }
        promise.Resolve(record);
    };
    FetchEntry(type, type).Done(Bind(onText)).Catch([local, promise] { promise.Resolve(local); });
    return promise;
}

IPromise<> PlayfabConfigManager::Override(std::shared_ptr<Asset> config, const Type& askedType) {
    App().Serializator()->Deserialize(ObjectView::Of(*config));
    const auto overwrite = [this, config](const std::string& text) {
        try {
            const ObjectView object = ObjectView::Of(*config);
            // This writes into the shared asset itself, so its holders see the new values. If it
            // throws, the device copy is not rewritten.
            Json::Overwrite(text, object);
            App().Serializator()->Serialize(object, *object.type);
            Log("Config loaded");
        } catch (const Error& error) {
            Engine::Log::Exception(error);
        }
    };
    const auto promise = Promise<>::Create();
    FetchEntry(*ObjectView::Of(*config).type, askedType).Done(Bind(overwrite)).Always([promise] { promise.Resolve(); });
    return promise;
}

// `type` gives the title data key, and `askedType` only the wording of the login failure. An asset
// of type `Derived` asked for as `Base` is fetched under the name of `Derived`. `askedType` is
// held by reference until the login settles, so it must live that long.
IPromise<std::string> PlayfabConfigManager::FetchEntry(const Type& type, const Type& askedType) {
    const auto promise = Promise<std::string>::Create();
    const auto giveUp = Bind([this, promise](const std::string& reason) {
        Log(reason);
        promise.Reject(Error(reason));
    });
    const auto fetch = [key = type.Name(), promise, giveUp] {
        Session().Send(
            &Backend::BackendClient::GetTitleData, Backend::KeysRequest{{key}},
            [key, promise, giveUp](const Backend::TitleDataResult& result) {
                if (!result.Data.contains(key)) return giveUp("Cannot get title data with key " + key);
                promise.Resolve(result.Data.at(key));
            },
            [giveUp](const Backend::BackendError& error) { giveUp(error.message); });
    };
    auth_->CheckLogin(fetch, [giveUp, &askedType](const ErrorPtr&) {
        giveUp("Cannot login, using default config of type " + askedType.Name());
    });
    return promise;
}

}  // namespace VantorFramework::Playfab
