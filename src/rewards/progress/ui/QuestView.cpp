/*
 * Draws a quest's row through `BaseProgressView::OnSetUp` and, during a cooldown, follows the
 * server's clock: a tick rewrites the time left, and the first one after the cooldown stops the
 * listening and draws the row again.
 */
#include "rewards/progress/ui/QuestView.h"

#include "base/numbers/Saturating.h"
#include "core/app/App.h"
#include "core/services/device/IServerTime.h"
#include "ui/UIExtentions.h"

namespace VantorFramework::ProgressTracker::UI {
namespace {

IStatefulEvent<std::int64_t>& Now() {
    return App<>::Core()->ServerTime()->Now();
}

}  // namespace

void QuestView::OnSetUp(const QuestItem& value) {
    BaseProgressView::OnSetUp(value);
    if (IsOnCooldown()) {
        // Called by hand so that the text is right before the next tick.
        Now_OnValueChanged(Now().Value());
        // A row can be set up again while it still listens; removing first keeps it to one
        // subscription.
        Now().OnValueChanged.Remove(this, &QuestView::Now_OnValueChanged);
        Now().OnValueChanged.Add(this, &QuestView::Now_OnValueChanged);
    }
    OnQuestSetup.Raise(value.data);
}

void QuestView::Now_OnValueChanged(std::int64_t time) {
    if (!Value().data) return;
    if (IsOnCooldown()) {
        // An unlock at 1000 and a time of 940 leave 60. The subtraction saturates, so extreme
        // timestamps cannot overflow.
        const std::int64_t left = SaturatingSubtract(Value().data->unlockTimestamp, time);
        return cooldownText->SetText(left < 0 ? "" : Utils::UIExtentions::ToTimerString(static_cast<double>(left)));
    }
    Now().OnValueChanged.Remove(this, &QuestView::Now_OnValueChanged);
    BaseProgressView::OnSetUp(Value());
}

bool QuestView::IsOnCooldown() const {
    return Value().data->GetStatus(*Value().config) == SharedData::ProgressItemStatus::OnCooldown;
}

}  // namespace VantorFramework::ProgressTracker::UI
