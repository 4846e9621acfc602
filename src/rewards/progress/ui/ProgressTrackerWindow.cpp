/*
 * Shows the tracker's lists in tabs and refills them as the tracker reports changes. `Open` hands
 * the tracker to the windows manager, `Init` prepares the panels, and each showing picks a tab and
 * goes through `OnTabPanelClick`, the same path as a player's click, which swaps the panels and
 * fetches the new one's list. Tracker events refill the achievements or quests whichever tab is
 * active. The fetches and `OnFrame` share `loading_`, which the icon's alpha follows.
 */
#include "rewards/progress/ui/ProgressTrackerWindow.h"

#include <algorithm>
#include <cmath>

#include "core/app/App.h"
#include "core/services/rewards/IOfferWall.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Time.h"
#include "rewards/offers/OfferView.h"
#include "rewards/progress/ui/AchievementView.h"
#include "rewards/progress/ui/QuestView.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::ProgressTracker::UI {
namespace {

// The test is strict: after a refresh at 100, a showing at 105 skips `RefreshCredits` and one at
// 106 asks again.
constexpr double kSecondsBetweenRefreshes = 5;
constexpr float kLoadingFadeSpeed = 20;

}  // namespace

void ProgressTrackerWindow::Open() {
    IApp& app = *App<>::Core();
    const auto tracker = app.GetModule<IProgressTracker>();
    if (!tracker) return;
    if (const auto windows = app.WindowsManager()) windows->Show<ProgressTrackerWindow, Ref<IProgressTracker>>(tracker);
}

void ProgressTrackerWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    loadingIcon->alpha = 1;
    for (const auto& panel : {questsPanel, achievementsPanel, offerWallPanel}) panel->Owner().SetActive(true);
    loadingIcon->Owner().SetActive(true);
    App<>::Core()->Boot()->OnResumed.Add(this, &ProgressTrackerWindow::BootOnOnResumed);
    closeReconnectButton->onClick.Add(this, [this] { Hide(); });
    App<>::WaitForState(AppState::ModulesInitialized, Bind(&ProgressTrackerWindow::SetUpTabs));
    loading_ = true;
}

// `TabPanel::Init` fetches the canvas group and the list that showing and filling a tab rely on,
// so this has to run before `OnTabPanelClick`.
void ProgressTrackerWindow::SetUpTabs() {
    offerWall_ = App<>::Core()->GetModule<ICustomOfferWall>();
    const auto onClick = Bind(&ProgressTrackerWindow::OnTabPanelClick);
    achievementsPanel->Init(onClick, true, selectedColor, unselectedColor);
    questsPanel->Init(onClick, true, selectedColor, unselectedColor);
    // Without a custom offer wall the header is inactive, which keeps clicks away from
    // `UpdateOfferWall`, where `offerWall_` is used untested.
    offerWallPanel->Init(onClick, offerWall_ != nullptr, selectedColor, unselectedColor);
}

void ProgressTrackerWindow::OnStartShowing(const Ref<IProgressTracker>& progressTracker) {
    if (Time::Real() - lastRefreshTime_ > kSecondsBetweenRefreshes) {
        lastRefreshTime_ = Time::Real();
        progressTracker->RefreshCredits();
    }
    // Later showings and resumes also come through here; the test keeps the handlers from being
    // added again.
    if (!progressTracker_) {
        progressTracker_ = progressTracker;
        progressTracker->OnClaimError.Add(this, &ProgressTrackerWindow::OnClaimError);
        progressTracker->OnAchievementUpdated.Add(this, &ProgressTrackerWindow::ProgressTracker_OnAchievementUpdated);
        progressTracker->OnQuestUpdated.Add(this, &ProgressTrackerWindow::ProgressTracker_OnQuestUpdated);
    }
    OnTabPanelClick(GetTabToShow());
}

// Treats a resume as a new showing with the same arguments, so the window may move to a tab where
// a reward now waits.
void ProgressTrackerWindow::BootOnOnResumed() {
    if (IsShown()) OnStartShowing(Arguments());
}

void ProgressTrackerWindow::OnFrame() {
    // A frame of 0.016 s covers 0.32 of the remaining way, so a fade from 1 goes to 0.68 and then
    // about 0.46. From 0.05 s on the share is capped at 1, which keeps a long frame from
    // overshooting.
    const float share = std::min(Time::UnscaledDelta() * kLoadingFadeSpeed, 1.0f);
    loadingIcon->alpha = std::lerp(loadingIcon->alpha, loading_ ? 1.0f : 0.0f, share);
}

TabPanel& ProgressTrackerWindow::GetTabToShow() {
    // The call fills `quest`, which tells the two kinds of reward apart.
    if (bool quest = false; progressTracker_->IsAnyRewardAvailable(quest))
        return quest ? *questsPanel : *achievementsPanel;
    return activeTabPanel_ ? *activeTabPanel_ : *achievementsPanel;
}

void ProgressTrackerWindow::OnTabPanelClick(TabPanel& tabPanel) {
    // Hiding comes before showing, so a click on the tab that is already active leaves it visible.
    if (activeTabPanel_) activeTabPanel_->Hide();
    externalOfferWallButton->SetActive(tabPanel.showExternalOfferWallButton && App<>::Core()->GetModule<IOfferWall>());
    activeTabPanel_ = tabPanel;
    tabPanel.Show();

    if (activeTabPanel_ == achievementsPanel) return UpdateAchievements();
    if (activeTabPanel_ == questsPanel) return UpdateQuests();
    UpdateOfferWall();
}

// Leaves `loading_` alone until the answer, so a refresh keeps the old rows in view without the
// icon. `UpdateQuests` does the same.
void ProgressTrackerWindow::UpdateAchievements() {
    progressTracker_->GetAchievements().Done(Bind([this](const std::vector<AchievementItem>& achievements) {
        achievementsPanel->ElementSet().SetUp<AchievementView>(achievements);
        loading_ = false;
    }));
}

void ProgressTrackerWindow::UpdateQuests() {
    progressTracker_->GetQuests().Done(Bind([this](const std::vector<QuestItem>& quests) {
        questsPanel->ElementSet().SetUp<QuestView>(quests);
        loading_ = false;
    }));
}

void ProgressTrackerWindow::UpdateOfferWall() {
    loading_ = true;
    // The old offers go before the fetch starts. Its promise carries no data, so the new ones are
    // read from `GetOffers` afterwards.
    offerWallPanel->ElementSet().Clear();
    offerWall_->FetchOffersData().Done(Bind([this] {
        offerWallPanel->ElementSet().SetUp<Tovarin::UI::OfferView>(offerWall_->GetOffers());
        loading_ = false;
    }));
}

void ProgressTrackerWindow::OnClaimError(const ErrorPtr&) {
    App<>::Core()->WindowsManager()->Show<Utils::UI::PopUpWindow, std::string>("generic_error");
}

}  // namespace VantorFramework::ProgressTracker::UI
