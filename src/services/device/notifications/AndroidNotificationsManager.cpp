/*
 * Localizes notifications, hands them to the platform's notification center and remembers the
 * number that the center gave each one. Callers know a notification by a text id, built from its
 * link or text keys plus an extra id. Send records the pair of text id and number in a stored
 * cache, and CancelCached uses it to find the number again, even after a restart. The start clears
 * what is displayed or scheduled and subscribes to arrivals and pauses, and each pause schedules
 * the come-back reminders through the same Schedule and Send path.
 */
#include "services/device/notifications/AndroidNotificationsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/numbers/Saturating.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "platform/Plug.h"

namespace VantorFramework::Notifications {
namespace {

using Platform::ChannelImportance;
using Platform::SentNotification;
using Entry = NotificationsCache::NotificationCache;

constexpr std::int64_t kSecondsPerHour = 3600;

Platform::INotificationCenter& Center() {
    return Platform::Get<Platform::INotificationCenter>();
}

ChannelImportance ToPlatform(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::None: return ChannelImportance::None;
        case NotificationImportance::Low: return ChannelImportance::Low;
        case NotificationImportance::High: return ChannelImportance::High;
    }
    // Reached by a value that has no case above, which therefore gets the platform's default
    // importance.
    return ChannelImportance::Default;
}

const NotificationLink& AsNotificationLink(const ILink& link) {
    // The cast is made on a pointer, so a wrong type gives null and leads to the error below
    // instead of std::bad_cast.
    if (const auto* typed = dynamic_cast<const NotificationLink*>(&link)) return *typed;
    throw InvalidCastError("The link is no NotificationLink");
}

template <class T>
const T& AssetOf(const LinkTo<T>& link) {
    if (const auto asset = link.Value()) return *asset;
    throw NullReferenceError(fmt::format("There is no {} at \"{}\"", TypeOf<T>().Name(), link.Path));
}

}  // namespace

void AndroidNotificationsManager::Schedule(const ILink& notificationLink, std::int64_t secondsDelay,
                                           const std::string& extraId) {
    // Tested before the link is looked at: while notifications are disabled, even a link of the
    // wrong type returns quietly.
    if (!Enabled()) return;
    const NotificationLink& link = AsNotificationLink(notificationLink);
    Send(link.Id() + extraId, AssetOf(link), link.ToString(), secondsDelay);
}

void AndroidNotificationsManager::ScheduleDefault(const std::string& titleKey, const std::string& messageKey,
                                                  std::int64_t secondsDelay, const std::string& extraId) {
    if (!Enabled()) return;
    Notification content;
    content.titleKey = titleKey;
    content.textKey = messageKey;
    content.smallIconId = config_->defaultSmallIcon;
    content.largeIconId = config_->defaultLargeIcon;
    // There is no link here, so the two text keys serve as the id and the title key as the type in
    // the intent data.
    Send(titleKey + messageKey + extraId, content, titleKey, secondsDelay);
}

void AndroidNotificationsManager::Cancel(const ILink& notificationLink, const std::string& extraId) {
    CancelCached(AsNotificationLink(notificationLink).Id() + extraId);
}

void AndroidNotificationsManager::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    // The switch only stops later scheduling: what is already scheduled stays, and Cancel works in
    // either state.
    Cache().enabled = enabled;
    App().Serializator()->Serialize(Cache());
}

void AndroidNotificationsManager::Unload() {
    Center().Received.Remove(this, &AndroidNotificationsManager::Dismiss);
}

IPromise<> AndroidNotificationsManager::GetInitPromise() {
    Platform::INotificationCenter& center = Center();
    center.Initialize();
    // The config has to be in place before RegisterMainChannel, which takes the default channel
    // from it and throws if that asset is missing.
    if (auto config = GetModuleConfig<NotificationsConfig>()) config_ = std::move(config);
    RegisterMainChannel();
    center.CancelAllDisplayed();
    center.CancelAllScheduled();
    center.CancelAll();

    center.Received.Add(this, &AndroidNotificationsManager::Dismiss);
    if (const auto opener = center.OpenedFrom()) {
        Log::Info(fmt::format("app opened from notification: id {} from channel {}, intent data is: {}", opener->id,
                              opener->channel, opener->notification.intentData));
    }
    center.Received.Add(this, &AndroidNotificationsManager::LogArrival);
    App().Boot()->OnPaused.Add(this, &AndroidNotificationsManager::ScheduleComeBacks);

    for (const auto& reminder : config_->comeBackNotifications) {
        // The extra id has to be built exactly as in ScheduleComeBacks, since the cache is
        // searched by the whole text.
        Cancel(reminder.notification, std::to_string(reminder.hours));
    }
    return Promise<>::Resolved();
}

void AndroidNotificationsManager::RegisterMainChannel() {
    const NotificationChannel& channel = AssetOf(config_->defaultChannel);
    ILocalizationManager& local = *App().Local();
    Center().RegisterChannel({.id = channel.id,
                              .name = local.GetText(channel.nameKey),
                              .description = local.GetText(channel.description),
                              .importance = ToPlatform(channel.importance)});
}

void AndroidNotificationsManager::ScheduleComeBacks() {
    for (const auto& reminder : config_->comeBackNotifications) {
        // A reminder of 24 hours is sent with a delay of 24 * 3600 = 86400 seconds. The hours also
        // go into the id, so one notification can be used for several delays, while a further
        // pause replaces the earlier reminder instead of adding another.
        Schedule(reminder.notification, reminder.hours * kSecondsPerHour, std::to_string(reminder.hours));
    }
}

void AndroidNotificationsManager::Dismiss(const SentNotification& arrived) {
    Center().Cancel(arrived.id);
}

void AndroidNotificationsManager::LogArrival(const SentNotification& arrived) {
    Log::Info(
        fmt::format("Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}",
                    arrived.id, arrived.notification.title, arrived.notification.text, arrived.channel));
}

void AndroidNotificationsManager::Send(const std::string& notificationId, const Notification& content,
                                       const std::string& type, std::int64_t secondsDelay) {
    // The configured minimum also covers zero and negative delays: with a minimum of 60, delays of
    // 10 and -5 both become 60.
    const auto delay = std::max<std::int64_t>(secondsDelay, config_->minSecondsUntilFirstNotification);
    // A huge delay stops at the limit of the 64-bit range instead of overflowing.
    const DateTime fireTime = DateTime::FromUnixSeconds(SaturatingAdd(Time::UtcNow().ToUnixSeconds(), delay));
    const std::string fireTimeText = fireTime.ToLocalTime().ToString();

    ILocalizationManager& local = *App().Local();
    // Texts are resolved now, so a later change of language does not alter a notification that is
    // already scheduled. The fire time goes out in Unix seconds; its local form is only for the
    // intent data and the log.
    const Platform::LocalNotification notification{.title = local.GetText(content.titleKey),
                                                   .text = local.GetText(content.textKey),
                                                   .smallIcon = content.smallIconId,
                                                   .largeIcon = content.largeIconId,
                                                   .fireTime = fireTime.ToUnixSeconds(),
                                                   .intentData = fmt::format("type:{} time:{}", type, fireTimeText)};
    // This has to come before the cache is updated, because the old number is known only from the
    // old entry.
    CancelCached(notificationId);
    const int id = Center().Send(notification, AssetOf(config_->defaultChannel).id);

    std::vector<Entry>& entries = Cache().notifications;
    // Keeps one entry for each text id, so that CancelCached, which takes the first match, finds
    // the newest number.
    std::erase_if(entries, [&](const Entry& entry) { return entry.notificationId == notificationId; });
    entries.push_back({notificationId, id});
    Log::Info(fmt::format("Notification scheduled: {}, time: {}", notificationId, fireTimeText));
    App().Serializator()->Serialize(Cache());
}

void AndroidNotificationsManager::CancelCached(const std::string& notificationId) {
    const std::vector<Entry>& entries = Cache().notifications;
    const auto entry = std::ranges::find(entries, notificationId, &Entry::notificationId);
    // An id that was never sent is ignored. The entry itself stays in the cache until Send
    // replaces it.
    if (entry != entries.end()) Center().Cancel(entry->id);
}

NotificationsCache& AndroidNotificationsManager::Cache() {
    // Storage is read on the first use only. Later calls return the same object, so a change made
    // through the reference lasts beyond this run only if the caller serializes it, as Send and
    // SetEnabled do.
    if (!notificationsCache_) App().Serializator()->Deserialize(notificationsCache_.emplace());
    return *notificationsCache_;
}

}  // namespace VantorFramework::Notifications
