/*
 * Declares the data that notifications are built from: assets for a notification and for a
 * channel, typed links that refer to them, and the module's config that ties these together. The
 * config pairs delays with links to notifications and adds the shared channel, the shortest delay
 * and the default icons.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/links/LinkAttributes.h"
#include "core/modules/ModuleConfig.h"

namespace VantorFramework::Notifications {

class Notification final : public Asset {
public:
    std::string titleKey;
    std::string textKey;
    /// The platform's names of icons.
    std::string smallIconId;
    std::string largeIconId;

    DESCRIBE(Notification, (Asset), titleKey, textKey, smallIconId, largeIconId)
};

class NotificationLink final : public LinkTo<Notification> {
public:
    // The link's path doubles as the notification's id, so a link with another path yields another
    // id.
    const std::string& Id() const { return Path; }

    DESCRIBE(NotificationLink, (Link))
    ATTRIBUTES(LinkFolderAttribute{"Configs"})
};

// The values are 0, 1 and 2. The described list below repeats the names and has to follow a change
// made here.
enum class NotificationImportance : std::int32_t { None, Low, High };
DESCRIBE_ENUM(NotificationImportance, None, Low, High)

class NotificationChannel final : public Asset {
public:
    std::string id;
    /// Both are localization keys.
    std::string nameKey;
    std::string description;
    NotificationImportance importance = NotificationImportance::High;

    DESCRIBE(NotificationChannel, (Asset), id, nameKey, description, importance)
};

class NotificationChannelLink final : public LinkTo<NotificationChannel> {
    DESCRIBE(NotificationChannelLink, (Link))
    ATTRIBUTES(LinkFolderAttribute{"Configs"})
};

class NotificationsConfig final : public ModuleConfig {
public:
    /// A reminder that falls due this many hours after the app was last paused.
    struct ComeBackNotification {
        // With the default minimum of 300 seconds, 0 hours is lengthened to 300 seconds, while 1
        // hour stays at 3600.
        int hours = 0;
        NotificationLink notification;
        DESCRIBE(ComeBackNotification, (), hours, notification)
    };

    std::vector<ComeBackNotification> comeBackNotifications;
    /// Every notification is sent on it.
    NotificationChannelLink defaultChannel;
    /// A shorter delay is lengthened to this.
    int minSecondsUntilFirstNotification = 300;
    std::string defaultSmallIcon = "icon_small";
    std::string defaultLargeIcon = "icon_large";

    DESCRIBE(NotificationsConfig, (ModuleConfig), comeBackNotifications, defaultChannel,
             minSecondsUntilFirstNotification, defaultSmallIcon, defaultLargeIcon)
};

}  // namespace VantorFramework::Notifications
