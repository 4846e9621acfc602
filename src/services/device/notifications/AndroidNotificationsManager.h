#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/modules/Module.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/ISerializator.h"
#include "platform/device/INotificationCenter.h"
#include "services/device/notifications/NotificationsCache.h"
#include "services/device/notifications/NotificationsConfig.h"

namespace VantorFramework::Notifications {

/// Schedules notifications in the language of the moment, and the come-back reminders on every pause. They are for a
/// player who is away: each start removes them all, and one that falls due while the app runs is taken down at once.
class AndroidNotificationsManager final : public Module, public INotificationsManager {
public:
    /// These throw for a link that is no `NotificationLink`, and `Schedule` for one whose asset is missing.
    void Schedule(const ILink& notificationLink, std::int64_t secondsDelay, const std::string& extraId = {}) override;
    void Cancel(const ILink& notificationLink, const std::string& extraId = {}) override;

    void ScheduleDefault(const std::string& titleKey, const std::string& messageKey, std::int64_t secondsDelay,
                         const std::string& extraId = {}) override;
    bool Enabled() override { return Cache().enabled; }
    void SetEnabled(bool enabled) override;

    void Unload() override;

private:
    IPromise<> GetInitPromise() override;
    void RegisterMainChannel();

    void ScheduleComeBacks();
    void Dismiss(const Platform::SentNotification& arrived);
    void LogArrival(const Platform::SentNotification& arrived);

    /// `type` names the notification in the intent data.
    void Send(const std::string& notificationId, const Notification& content, const std::string& type,
              std::int64_t secondsDelay);
    void CancelCached(const std::string& notificationId);
    NotificationsCache& Cache();

    std::optional<NotificationsCache> notificationsCache_;
    std::shared_ptr<const NotificationsConfig> config_ = std::make_shared<NotificationsConfig>();

    DESCRIBE(AndroidNotificationsManager, (Module, INotificationsManager))
    ATTRIBUTES(DependsOn<ILocalizationManager, ISerializator>(), Configurable<NotificationsConfig>())
};

}  // namespace VantorFramework::Notifications
