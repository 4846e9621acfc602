/*
 * Turns the tracker's updates into a short pop-up. Once the modules are ready it subscribes to
 * quest and achievement updates, and those that find an item completed are shown with translated
 * title and reward. A timer or a tap hides the window, and after a tap the tracker's window opens.
 */
#include "rewards/progress/ui/NotificationWindow.h"

#include "core/app/App.h"
#include "core/services/device/ILocalizationManager.h"
#include "rewards/progress/ui/ProgressTrackerWindow.h"

namespace VantorFramework::ProgressTracker::UI {

using namespace SharedData;

void NotificationWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    viewButton->onClick.Add(this, &NotificationWindow::OnViewClick);
    App<>::WaitForState(AppState::ModulesInitialized, Bind(&NotificationWindow::FollowTracker));
}

void NotificationWindow::FollowTracker() {
    progressTracker_ = App<>::Core()->GetModule<IProgressTracker>();
    // Without a tracker nothing is subscribed, so the update handlers can use the pointer
    // unchecked.
    if (!progressTracker_) return;
    progressTracker_->OnAchievementUpdated.Add(this, &NotificationWindow::OnAchievementUpdated);
    progressTracker_->OnQuestUpdated.Add(this, &NotificationWindow::OnQuestUpdated);
}

void NotificationWindow::OnQuestUpdated(const std::shared_ptr<QuestData>& data) {
    if (progressTracker_->GetQuestStatus(data->id) != ProgressItemStatus::Completed) return;
    Announce(true, *progressTracker_->GetQuestConfig(data->id), *data);
}

void NotificationWindow::OnAchievementUpdated(const std::shared_ptr<AchievementData>& data) {
    if (progressTracker_->GetAchievementStatus(data->id) != ProgressItemStatus::Completed) return;
    Announce(false, *progressTracker_->GetAchievementConfig(data->id), *data);
}

void NotificationWindow::Announce(bool isQuest, const ProgressItemConfig& config, const IProgressData& data) {
    const int target = data.GetProgress(config).target;
    Show(Args{isQuest, data.GetReward(config), App<>::Core()->Local()->GetText(config.titleKey, {target})});
}

void NotificationWindow::OnStartShowing(const Args& arguments) {
    questTitle->SetActive(arguments.isQuest);
    achievementTitle->SetActive(!arguments.isQuest);
    itemNameText->SetText(arguments.name);
    rewardText->SetText(std::to_string(arguments.reward));
    // Each showing starts without a tap, so that running out of time does not open the tracker's
    // window.
    clickedView_ = false;
    StartRoutine(ShowRoutine());
}

Routine NotificationWindow::ShowRoutine() {
    co_yield WaitRealSeconds{stayDuration};
    // A tap may have hidden the window during the wait.
    if (IsShown()) Hide();
}

void NotificationWindow::OnViewClick() {
    // Set before Hide, so that OnHidden finds it even if hiding ends at once.
    clickedView_ = true;
    Hide();
}

void NotificationWindow::OnHidden() {
    if (clickedView_) ProgressTrackerWindow::Open();
    clickedView_ = false;
}

}  // namespace VantorFramework::ProgressTracker::UI
