#pragma once

#include "core/services/rewards/ICustomOfferWall.h"
#include "core/services/rewards/IProgressTracker.h"
#include "rewards/progress/ui/TabPanel.h"
#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::ProgressTracker::UI {

/// The rewards' main screen: achievements, quests and offers, a tab each. It opens on a tab where a reward waits, else
/// on the one last used. From its first show on it follows the tracker, shown or not.
class ProgressTrackerWindow final : public Windows::WindowWithArgs<Ref<IProgressTracker>> {
public:
    Ref<TabPanel> achievementsPanel;
    Ref<TabPanel> questsPanel;
    Ref<TabPanel> offerWallPanel;
    /// Shown only in an app that has an outside vendor's offer wall.
    Ref<SceneObject> externalOfferWallButton;
    Ref<CanvasGroup> loadingIcon;
    Color selectedColor{1, 1, 1, 1};
    Color unselectedColor{0.5f, 0.5f, 0.5f, 1};
    /// The way out while the connection is lost.
    Ref<Button> closeReconnectButton;

    /// Shows the window with the running app's tracker. Does nothing without one.
    static void Open();

    void Init(Windows::WindowsManager& windowsManager) override;
    void OnStartShowing(const Ref<IProgressTracker>& progressTracker) override;
    void OnFrame() override;

private:
    void SetUpTabs();
    void BootOnOnResumed();
    TabPanel& GetTabToShow();
    void OnTabPanelClick(TabPanel& tabPanel);

    void UpdateAchievements();
    void UpdateQuests();
    void UpdateOfferWall();

    void OnClaimError(const ErrorPtr& exception);
    void ProgressTracker_OnAchievementUpdated(const std::shared_ptr<SharedData::AchievementData>&) {
        UpdateAchievements();
    }
    void ProgressTracker_OnQuestUpdated(const std::shared_ptr<SharedData::QuestData>&) { UpdateQuests(); }

    Ref<IProgressTracker> progressTracker_;
    Ref<ICustomOfferWall> offerWall_;
    double lastRefreshTime_ = 0;
    bool loading_ = false;
    Ref<TabPanel> activeTabPanel_;

    DESCRIBE(ProgressTrackerWindow, (Window), achievementsPanel, questsPanel, offerWallPanel, externalOfferWallButton,
             loadingIcon, selectedColor, unselectedColor, closeReconnectButton)
};

}  // namespace VantorFramework::ProgressTracker::UI
