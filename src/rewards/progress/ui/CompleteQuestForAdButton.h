#pragma once

#include <memory>

#include "engine/canvas/controls/Button.h"
#include "rewards/Rewards.h"
#include "rewards/progress/ui/QuestView.h"

namespace TovarinSDK {

/// Inside a quest's row: advances the quest by one for a rewarded ad. `watchAdButton` shows while the quest is active.
class CompleteQuestForAdButton final : public Component {
public:
    Ref<Button> watchAdButton;

    void OnStart() override;

private:
    void QuestViewOnOnQuestSetup(const std::shared_ptr<VantorFramework::SharedData::QuestData>& data);
    void OnWatchAdClick();
    void AdvanceQuest();

    Ref<VantorFramework::ProgressTracker::UI::QuestView> questView_;
    bool isWatchingAd_ = false;

    DESCRIBE(CompleteQuestForAdButton, (Component), watchAdButton)
};

}  // namespace TovarinSDK
