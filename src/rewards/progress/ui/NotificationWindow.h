#pragma once

#include <memory>
#include <string>

#include "core/services/rewards/IProgressTracker.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::ProgressTracker::UI {

struct NotificationArgs {
    bool isQuest = false;
    int reward = 0;
    /// Already translated.
    std::string name;
};

/// The short pop-up that shows itself whenever an update finds a quest or an achievement completed. A tap on it leads
/// to the tracker's window. It keeps no queue: what completes while it is up is not announced.
class NotificationWindow final : public Windows::WindowWithArgs<NotificationArgs> {
public:
    using Args = NotificationArgs;

    Ref<Text> itemNameText;
    Ref<Text> rewardText;
    Ref<Button> viewButton;
    /// In seconds, whatever the time scale.
    float stayDuration = 0.5f;
    Ref<SceneObject> questTitle;
    Ref<SceneObject> achievementTitle;

    void Init(Windows::WindowsManager& windowsManager) override;
    void OnStartShowing(const Args& arguments) override;
    void OnHidden() override;

private:
    void FollowTracker();
    void OnQuestUpdated(const std::shared_ptr<SharedData::QuestData>& data);
    void OnAchievementUpdated(const std::shared_ptr<SharedData::AchievementData>& data);
    void Announce(bool isQuest, const SharedData::ProgressItemConfig& config, const SharedData::IProgressData& data);
    void OnViewClick();
    Routine ShowRoutine();

    bool clickedView_ = false;
    Ref<IProgressTracker> progressTracker_;

    DESCRIBE(NotificationWindow, (Window), itemNameText, rewardText, viewButton, stayDuration, questTitle,
             achievementTitle)
};

}  // namespace VantorFramework::ProgressTracker::UI
