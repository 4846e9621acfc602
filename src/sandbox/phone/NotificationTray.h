#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/RunState.h"
#include "platform/device/INotificationCenter.h"
#include "sandbox/RecordFiles.h"

namespace Sandbox {

/// The phone's notifications, reached with `RunState<NotificationTray>()`. They are kept from run to run, and one that
/// fell due while the app was closed or paused is displayed without the app being told.
class NotificationTray final : public Platform::INotificationCenter, public Engine::Subsystem {
public:
    using Notifications = std::vector<Platform::SentNotification>;

    NotificationTray();

    const std::vector<Platform::Channel>& Channels() const { return state_->channels; }
    /// In the order sent.
    const Notifications& Scheduled() const { return state_->scheduled; }
    const Notifications& Displayed() const { return state_->displayed; }

    /// The player taps a displayed notification: the next `Initialize` finds the app opened from it.
    void Tap(int id);

    void Initialize() override;
    void RegisterChannel(const Platform::Channel& channel) override;
    int Send(const Platform::LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override { Clear(state_->displayed); }
    void CancelAllScheduled() override { Clear(state_->scheduled); }
    void CancelAll() override;
    std::optional<Platform::SentNotification> OpenedFrom() const override { return openedFrom_; }

    void OnHostFrame() override;

private:
    struct State {
        int lastId = 0;
        std::vector<Platform::Channel> channels;
        Notifications scheduled;
        Notifications displayed;
        std::optional<Platform::SentNotification> tapped;
        DESCRIBE(State, (), lastId, channels, scheduled, displayed, tapped)
    };

    /// Returns those that it has displayed.
    Notifications DisplayDue();
    void Clear(Notifications& notifications);

    KeptRecord<State> state_{"notifications.json"};
    std::optional<Platform::SentNotification> openedFrom_;
    bool wasPaused_ = false;
};

}  // namespace Sandbox
