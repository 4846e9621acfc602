/*
 * Declares the modules that the SDK's app can link and ties each link to the interface its module
 * has to offer. It holds data and no logic: the links are private, and users such as the tracker's
 * window ask the app for an interface through `GetModule` instead of reading these fields.
 */
#pragma once

#include "core/modules/BaseModuleManifest.h"
#include "core/services/ads/IAdsLogger.h"
#include "core/services/ads/IAdsManager.h"
#include "core/services/ads/IAnalyticsManager.h"
#include "core/services/ads/IInstallReferrerProvider.h"
#include "core/services/ads/IPrivacyPolicyProvider.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/device/ICoroutineManager.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/INetworkManager.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/IRateUsManager.h"
#include "core/services/device/IResourcesManager.h"
#include "core/services/device/ISerializator.h"
#include "core/services/device/IServerTime.h"
#include "core/services/device/ITimer.h"
#include "core/services/rewards/ICustomOfferWall.h"
#include "core/services/rewards/IOfferWall.h"
#include "core/services/rewards/IOfferWallReceiver.h"
#include "core/services/rewards/IProgressTracker.h"
#include "core/services/rewards/IWalletManager.h"
#include "core/services/windows/IWindowsManager.h"
#include "rewards/Rewards.h"

namespace TovarinSDK {

/// The modules of `TovarinApp`. assets/Configs/ModuleManifest.json says which class serves each.
class ModuleManifest final : public BaseModuleManifest {
    // Filtered to `IProgressTracker`. Without it `ProgressTrackerWindow::Open` does nothing, the
    // badge stays inactive and the button that opens the window deactivates its object.
    ModuleLink progress_;
    // Filtered to `ICloudAuthentication`, whose connection state is copied into
    // `Tovarin::Connected`; `Reconnect` logs in through it too.
    ModuleLink auth_;
    ModuleLink wallet_;
    ModuleLink script_;
    ModuleLink cloudConfig_;
    ModuleLink privacy_;
    ModuleLink ads_;
    ModuleLink analytics_;
    // Both forms of `Tovarin::ScheduleNotification` go through this module and schedule nothing
    // without it.
    ModuleLink notifications_;
    ModuleLink installReferrer_;
    ModuleLink rateUs_;
    // Not to be confused with `customOfferWall_`: this one fills no tab, and its presence only
    // allows `externalOfferWallButton` to appear in the tracker's window.
    ModuleLink offerWall_;
    ModuleLink offerWallReceiver_;
    ModuleLink adsLogger_;
    // Source of the offers listed in the tracker's window. Without it that tab's header is
    // deactivated.
    ModuleLink customOfferWall_;
    ModuleLink serializator_;
    ModuleLink resourcesManager_;
    // The filter ties this to `ILocalizationManager`, which serves the facade's language calls.
    ModuleLink local_;
    // Filtered to `IServerTime`, the clock by which `QuestView` counts cooldowns; that view does
    // not test for its absence.
    ModuleLink serverTime_;
    ModuleLink net_;
    ModuleLink coroutine_;
    ModuleLink windowsManager_;
    ModuleLink timer_;

    // A module is named in three places that have to agree: its field, this list and a filter
    // below. The filter's text is the field's name without the trailing underscore, as with
    // `cloudConfig_` and "cloudConfig", so renaming a field means changing all three.
    DESCRIBE(ModuleManifest, (BaseModuleManifest), progress_, auth_, wallet_, script_, cloudConfig_, privacy_, ads_,
             analytics_, notifications_, installReferrer_, rateUs_, offerWall_, offerWallReceiver_, adsLogger_,
             customOfferWall_, serializator_, resourcesManager_, local_, serverTime_, net_, coroutine_, windowsManager_,
             timer_)
    ATTRIBUTES(LinkInterfaceFilter<IProgressTracker>("progress"), LinkInterfaceFilter<ICloudAuthentication>("auth"),
               LinkInterfaceFilter<IWalletManager>("wallet"), LinkInterfaceFilter<ICloudScriptManager>("script"),
               LinkInterfaceFilter<ICloudConfigManager>("cloudConfig"),
               LinkInterfaceFilter<IPrivacyPolicyProvider>("privacy"), LinkInterfaceFilter<IAdsManager>("ads"),
               LinkInterfaceFilter<IAnalyticsManager>("analytics"),
               LinkInterfaceFilter<INotificationsManager>("notifications"),
               LinkInterfaceFilter<IInstallReferrerProvider>("installReferrer"),
               LinkInterfaceFilter<IRateUsManager>("rateUs"), LinkInterfaceFilter<IOfferWall>("offerWall"),
               LinkInterfaceFilter<IOfferWallReceiver>("offerWallReceiver"),
               LinkInterfaceFilter<IAdsLogger>("adsLogger"), LinkInterfaceFilter<ICustomOfferWall>("customOfferWall"),
               LinkInterfaceFilter<ISerializator>("serializator"),
               LinkInterfaceFilter<IResourcesManager>("resourcesManager"),
               LinkInterfaceFilter<ILocalizationManager>("local"), LinkInterfaceFilter<IServerTime>("serverTime"),
               LinkInterfaceFilter<INetworkManager>("net"), LinkInterfaceFilter<ICoroutineManager>("coroutine"),
               LinkInterfaceFilter<IWindowsManager>("windowsManager"), LinkInterfaceFilter<ITimer>("timer"))
};

}  // namespace TovarinSDK
