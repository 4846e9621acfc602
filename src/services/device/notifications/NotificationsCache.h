#pragma once

#include <string>
#include <vector>

#include "base/types/Describe.h"

namespace VantorFramework::Notifications {

/// The stored switch, and for each of the app's own ids the platform's id of the notification last sent under it.
struct NotificationsCache {
    struct NotificationCache {
        std::string notificationId;
        int id = 0;
        DESCRIBE(NotificationCache, (), notificationId, id)
    };

    bool enabled = true;
    std::vector<NotificationCache> notifications;

    DESCRIBE(NotificationsCache, (), enabled, notifications)
};

}  // namespace VantorFramework::Notifications
