/*
 * Keeps notifications in a record that outlives the run: a sent one waits in `scheduled`, moves to
 * `displayed` once its fire time has come, and leaves on a tap or a cancel. `DisplayDue` makes
 * that move at construction and on every host frame, while `Received` is raised only in the
 * foreground. A method that changes the record saves it before returning.
 */
#include "sandbox/phone/NotificationTray.h"

#include <algorithm>
#include <utility>

#include "base/numbers/Saturating.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace Sandbox {

using Platform::Channel;
using Platform::SentNotification;

NotificationTray::NotificationTray() {
    // The result is dropped, so `Received` is not raised for what fell due before this run.
    DisplayDue();
}

void NotificationTray::Tap(int id) {
    const auto tapped = std::ranges::find(state_->displayed, id, &SentNotification::id);
    if (tapped == state_->displayed.end()) return;
    // The copy comes before `Cancel`, which erases the element behind the iterator and whose save
    // also stores `tapped`.
    state_->tapped = *tapped;
    Cancel(id);
}

void NotificationTray::Initialize() {
    openedFrom_ = std::exchange(state_->tapped, std::nullopt);
    if (openedFrom_) state_.Save();
}

void NotificationTray::RegisterChannel(const Channel& channel) {
    std::erase_if(state_->channels, [&](const Channel& known) { return known.id == channel.id; });
    state_->channels.push_back(channel);
    state_.Save();
}

int NotificationTray::Send(const Platform::LocalNotification& notification, const std::string& channelId) {
    // The id is used up and returned even when the channel is unknown and nothing is scheduled.
    state_->lastId = Base::SaturatingAdd(state_->lastId, 1);
    if (std::ranges::count(state_->channels, channelId, &Channel::id) > 0) {
        state_->scheduled.push_back({state_->lastId, channelId, notification});
    }
    state_.Save();
    return state_->lastId;
}

void NotificationTray::Cancel(int id) {
    const auto hasId = [id](const SentNotification& sent) { return sent.id == id; };
    if (std::erase_if(state_->scheduled, hasId) + std::erase_if(state_->displayed, hasId) > 0) state_.Save();
}

void NotificationTray::CancelAll() {
    CancelAllDisplayed();
    CancelAllScheduled();
}

void NotificationTray::Clear(Notifications& notifications) {
    if (!std::exchange(notifications, {}).empty()) state_.Save();
}

void NotificationTray::OnHostFrame() {
    // The first frame after a pause covers time that the app spent in the background.
    const bool paused = Engine::Application::IsPaused();
    // The exchange stands first so that it runs on every frame. If `paused` reads true, false,
    // false, just the third frame counts as foreground.
    const bool inForeground = !std::exchange(wasPaused_, paused) && !paused;
    for (const SentNotification& due : DisplayDue()) {
        if (inForeground) Received.Raise(due);
    }
}

NotificationTray::Notifications NotificationTray::DisplayDue() {
    Notifications due;
    if (state_->scheduled.empty()) return due;

    // One reading of the clock serves both passes, so what is copied is exactly what is erased.
    const std::int64_t now = Engine::Time::UtcNow().ToUnixSeconds();
    const auto isDue = [now](const SentNotification& sent) { return sent.notification.fireTime <= now; };
    std::ranges::copy_if(state_->scheduled, std::back_inserter(due), isDue);
    if (due.empty()) return due;

    std::erase_if(state_->scheduled, isDue);
    state_->displayed.insert(state_->displayed.end(), due.begin(), due.end());
    state_.Save();
    return due;
}

}  // namespace Sandbox
