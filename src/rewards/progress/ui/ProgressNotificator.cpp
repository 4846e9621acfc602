/*
 * Keeps its object inactive until the modules are ready, then lets the tracker's answer switch it,
 * at once and again after each achievement or quest update.
 */
#include "rewards/progress/ui/ProgressNotificator.h"

#include "core/app/App.h"

namespace VantorFramework::ProgressTracker::UI {

void ProgressNotificator::OnCreate() {
    Owner().SetActive(false);
    App<>::WaitForState(AppState::ModulesInitialized, Bind(&ProgressNotificator::FollowTracker));
}

void ProgressNotificator::FollowTracker() {
    progressTracker_ = App<>::Core()->GetModule<IProgressTracker>();
    // Without a tracker nothing is subscribed, so `CheckAvaialbility` can use the pointer
    // untested.
    if (!progressTracker_) return;
    const auto check = [this](const auto&) { CheckAvaialbility(); };
    progressTracker_->OnAchievementUpdated.Add(this, check);
    progressTracker_->OnQuestUpdated.Add(this, check);
    CheckAvaialbility();
}

void ProgressNotificator::CheckAvaialbility() {
    bool quest = false;
    Owner().SetActive(progressTracker_->IsAnyRewardAvailable(quest));
}

}  // namespace VantorFramework::ProgressTracker::UI
