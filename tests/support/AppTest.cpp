/*
 * Collects the modules that a test lists and boots an app from them. Listing only appends links to
 * `listed`; BeginBoot then publishes them as the manifest asset, beside a default boot
 * configuration, and starts the boot, while Boot also runs frames until that has settled. So a
 * module must be listed before the boot begins. The list outlives Restart, which is why the same
 * modules come up again in the next run.
 */
#include "support/AppTest.h"

#include <algorithm>

#include "app/wiring/Wiring.h"
#include "content/windows/WindowTemplates.h"
#include "core/app/AppBoot.h"
#include "core/app/BootConfig.h"
#include "services/backend/config/PlayfabConfigManager.h"
#include "services/backend/login/PlayfabAuthManager.h"
#include "services/backend/scripts/PlayfabCloudScriptManager.h"
#include "services/backend/wallet/WalletManager.h"
#include "services/device/localization/LocalizationManager.h"
#include "services/device/network/NetworkManager.h"
#include "services/device/notifications/AndroidNotificationsManager.h"
#include "services/device/rating/RateUsManager.h"
#include "services/device/storage/JsonSerializator.h"
#include "services/device/storage/ResourcesManager.h"
#include "services/device/time/CoroutineManager.h"
#include "services/device/time/CoroutineTimer.h"
#include "services/device/time/ServerTimeManager.h"
#include "ui/windows/WindowsManager.h"

namespace Testing {

using namespace VantorFramework;

namespace {

class ListedManifest final : public BaseModuleManifest {
public:
    explicit ListedManifest(std::vector<ModuleLink> links) : links_(std::move(links)) {}
    std::vector<ModuleLink> GetModuleLinks() override { return links_; }

private:
    std::vector<ModuleLink> links_;
};

class ListedApp final : public App<ListedApp> {};

class ListedAppBoot final : public AppBoot<ListedApp> {
    DESCRIBE(ListedAppBoot, (AppBoot<ListedApp>))
};

}  // namespace

void AppTest::Install() {
    Wiring::Install();
    web.Connect();
}

// Install comes second, because the wiring and the web's connection have to be made for the new
// run, not for the one that ends.
void AppTest::Restart() {
    TestRun::Restart();
    Install();
}

void AppTest::List(const Type& interface, const Type& implementation, const std::string& config,
                   const std::string& behaviour) {
    // The link takes the implementation first, the reverse of this method's order. Both are a
    // `Type`, so the compiler would not notice a swap.
    listed.emplace_back(implementation, interface, Link::Create<BehaviourModuleLink>(behaviour),
                        Link::Create<ModuleConfigLink>(config));
}

void AppTest::ListDeviceModules() {
    List<ITimer, CoroutineTimer::CoroutineTimer>();
    List<ISerializator, LocalCacheManager::JsonSerializator>();
    List<IServerTime, ServerTime::ServerTimeManager>();
    List<ILocalizationManager, Localization::LocalizationManager>("Configs/LocalizationConfig");
    List<INetworkManager, Network::NetworkManager>();
    List<ICoroutineManager, CoroutineManager::CoroutineManager>();
    List<IResourcesManager, ResourcesManager::ResourcesManager>();
    List<INotificationsManager, Notifications::AndroidNotificationsManager>("Configs/NotificationsConfig");
    List<IRateUsManager, RateUsManager::RateUsManager>("Configs/RateUsConfig");
}

void AppTest::ListBackendModules() {
    ListDeviceModules();
    List<ICloudAuthentication, Playfab::PlayfabAuthManager>("Configs/PlayfabConfig");
    List<IWalletManager, WalletManager::WalletManager>();
    List<ICloudScriptManager, Playfab::PlayfabCloudScriptManager>();
    List<ICloudConfigManager, Playfab::PlayfabConfigManager>("Configs/PlayfabConfigManagerConfig");
}

void AppTest::ListWindowsManager() {
    // "null" is spelled out only to reach the second parameter, the template.
    List<IWindowsManager, Windows::WindowsManager>("null", Content::kWindowsManagerTemplate);
}

IPromise<> AppTest::BeginBoot() {
    ListManifest();
    return AppBoot<>::BootUp<ListedAppBoot>();
}

void AppTest::ListManifest() {
    const auto asksConsent = [](const ModuleLink& link) {
        return link.InterfaceType() == &TypeOf<IPrivacyPolicyProvider>();
    };
    // This holds for an empty list too. The flag has to be set before BootUp, so that the login
    // finds it already changed.
    if (std::ranges::none_of(listed, asksConsent)) {
        Resources::Load<Playfab::PlayfabConfig>("Configs/PlayfabConfig")->useAdvertisementdIdForAuth = false;
    }
    // The factory holds its own copy of the list, so a module listed after this point is not in
    // the manifest until ListManifest runs again.
    Resources::AddAsset("ModuleManifest", [links = listed] { return std::make_shared<ListedManifest>(links); });
    Resources::AddAsset("Configs/BootConfig", [] { return std::make_shared<BootConfig>(); });
}

void AppTest::Boot() {
    Await(BeginBoot());
}

}  // namespace Testing
