#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/events/Event.h"
#include "base/types/Describe.h"

namespace Platform {

enum class ChannelImportance { None = 0, Low = 2, Default = 3, High = 4 };

/// A kind of notification, which the player can silence in the system's settings.
struct Channel {
    std::string id;
    std::string name;
    std::string description;
    ChannelImportance importance = ChannelImportance::Default;
    DESCRIBE(Channel, (), id, name, description, importance)
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// In Unix seconds.
    std::int64_t fireTime = 0;
    /// Comes back to the app when the player opens it from the notification.
    std::string intentData;
    DESCRIBE(LocalNotification, (), title, text, smallIcon, largeIcon, fireTime, intentData)
};

struct SentNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
    DESCRIBE(SentNotification, (), id, channel, notification)
};

/// The phone's local notifications. One is scheduled until its fire time and displayed from then on, whether the app
/// runs or not. Main thread only.
class INotificationCenter {
public:
    /// Raised for a notification that falls due while the app is in the foreground.
    Base::Event<SentNotification> Received;

    /// Comes before every other call.
    virtual void Initialize() = 0;

    /// Replaces a channel with the same id.
    virtual void RegisterChannel(const Channel& channel) = 0;

    /// Returns an id that no earlier notification had. One on a channel that is not registered is never displayed.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;

    /// Scheduled or displayed. An unknown id is ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAll() = 0;

    /// The notification that this run of the app was opened from.
    virtual std::optional<SentNotification> OpenedFrom() const = 0;

protected:
    ~INotificationCenter() = default;
};

}  // namespace Platform
