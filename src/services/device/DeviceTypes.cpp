/*
 * Registers the device services' modules, configs and assets with the type registry in a single
 * call.
 */
#include "services/device/DeviceTypes.h"

#include "base/types/TypeRegistry.h"
#include "services/device/localization/LocalizationManager.h"
#include "services/device/network/NetworkManager.h"
#include "services/device/notifications/AndroidNotificationsManager.h"
#include "services/device/rating/RateUsManager.h"
#include "services/device/storage/JsonSerializator.h"
#include "services/device/storage/ResourcesManager.h"
#include "services/device/time/CoroutineManager.h"
#include "services/device/time/CoroutineTimer.h"
#include "services/device/time/ServerTimeManager.h"

namespace VantorFramework {

void RegisterDeviceTypes() {
    // Managers stand beside the data types that they load, such as AndroidNotificationsManager
    // with NotificationsConfig, Notification and NotificationChannel, and all are added under the
    // same name. A new module, config or asset type that manifests or configuration files are to
    // name has to join this list.
    TypeRegistry::Add<CoroutineTimer::CoroutineTimer, CoroutineManager::CoroutineManager, ServerTime::ServerTimeManager,
                      LocalCacheManager::JsonSerializator, ResourcesManager::ResourcesManager, Network::NetworkManager,
                      Localization::LocalizationManager, Localization::LocalizationConfig,
                      Notifications::AndroidNotificationsManager, Notifications::NotificationsConfig,
                      Notifications::Notification, Notifications::NotificationChannel, RateUsManager::RateUsManager,
                      RateUsManager::RateUsConfig>("VantorFramework.Services");
}

}  // namespace VantorFramework
