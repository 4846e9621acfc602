/*
 * Draws an achievement's row through the base view, then sets its star bar.
 */
#include "rewards/progress/ui/AchievementView.h"

namespace VantorFramework::ProgressTracker::UI {

void AchievementView::OnSetUp(const AchievementItem& value) {
    BaseProgressView::OnSetUp(value);
    const int steps = static_cast<int>(value.config->steps.size());
    const bool rewarded = value.data->GetStatus(*value.config) == SharedData::ProgressItemStatus::Rewarded;
    starBar->Owner().SetActive(steps > 1);
    // With three steps, a rewarded achievement shows 3 of 3, whatever currentStep holds.
    starBar->SetUp({rewarded ? steps : value.data->currentStep, steps});
}

}  // namespace VantorFramework::ProgressTracker::UI
