/*
 * Hands the service interfaces and two configuration assets to the type registry, in one function
 * that passes the same `library` with every call. The template arguments are the whole list: a
 * type gets in by being named there, and its header is included above for that purpose. The
 * function returns nothing and keeps no state, so its entire effect lies in the registry. The
 * calls largely follow the folders of the headers, with a mixed group at the end.
 */
#include "core/services/ServiceTypes.h"

#include "base/types/TypeRegistry.h"
#include "core/records/Offer.h"
#include "core/security/SecurityUtil.h"
#include "core/services/ads/IAdsLogger.h"
#include "core/services/ads/IAdsManager.h"
#include "core/services/ads/IAnalyticsManager.h"
#include "core/services/ads/IInstallReferrerProvider.h"
#include "core/services/ads/IPrivacyPolicyProvider.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudConfigManager.h"
#include "core/services/backend/ICloudLeaderboards.h"
#include "core/services/backend/ICloudSave.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/backend/ICloudStorage.h"
#include "core/services/backend/IFacebookCloudAuthentication.h"
#include "core/services/backend/IFacebookProfile.h"
#include "core/services/device/ICameraController.h"
#include "core/services/device/IConfigManager.h"
#include "core/services/device/ICoroutineManager.h"
#include "core/services/device/IEventManager.h"
#include "core/services/device/IFirebase.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/INetworkManager.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/IRateUsManager.h"
#include "core/services/device/IResourcesManager.h"
#include "core/services/device/ISecurePrefs.h"
#include "core/services/device/ISerializator.h"
#include "core/services/device/IServerTime.h"
#include "core/services/device/ISoundManager.h"
#include "core/services/device/ITimer.h"
#include "core/services/device/IViewFactory.h"
#include "core/services/rewards/ICustomOfferWall.h"
#include "core/services/rewards/IOfferWall.h"
#include "core/services/rewards/IOfferWallReceiver.h"
#include "core/services/rewards/IProgressTracker.h"
#include "core/services/rewards/IWalletManager.h"
#include "core/services/windows/IWindowsManager.h"

namespace VantorFramework::Core {

void RegisterServiceTypes(std::string_view library) {
    // The interfaces from the `device` headers, in alphabetical order, and after them
    // `IWindowsManager`, the one from `windows`.
    TypeRegistry::Add<ICameraController, IConfigManager, ICoroutineManager, IEventManager, IFirebase,
                      ILocalizationManager, INetworkManager, INotificationsManager, IRateUsManager, IResourcesManager,
                      ISecurePrefs, ISerializator, IServerTime, ISoundManager, ITimer, IViewFactory, IWindowsManager>(
        library);
    // The `backend` interfaces except `ICloudSave`, which stands in the last call; adding it here
    // as well would name it twice.
    TypeRegistry::Add<ICloudAuthentication, ICloudConfigManager, ICloudLeaderboards, ICloudScriptManager, ICloudStorage,
                      IFacebookCloudAuthentication, IFacebookProfile>(library);
    TypeRegistry::Add<ICustomOfferWall, IOfferWall, IOfferWallReceiver, IProgressTracker, IWalletManager>(library);
    TypeRegistry::Add<IAdsLogger, IAdsManager, IAnalyticsManager, IInstallReferrerProvider, IPrivacyPolicyProvider>(
        library);
    // What fits no group above: one backend interface and the two assets, which are data classes
    // and not services. `OfferWallConfig` is qualified because it lives in `SharedData`, outside
    // this namespace.
    TypeRegistry::Add<ICloudSave, SecurityConfig, SharedData::OfferWallConfig>(library);
}

}  // namespace VantorFramework::Core
