/*
 * Advances the quest of the surrounding row after a rewarded ad. The button follows the row's
 * setups to show or hide itself, and after a watched ad it hands the row the tracker's present
 * record.
 */
#include "rewards/progress/ui/CompleteQuestForAdButton.h"

#include <utility>

#include "core/app/App.h"
#include "engine/runtime/Log.h"
#include "rewards/sdk/Tovarin.h"

namespace TovarinSDK {

using namespace VantorFramework::SharedData;
using VantorFramework::ProgressTracker::UI::QuestView;

namespace {

IProgressTracker& Tracker() {
    return *App<>::Core()->GetModule<IProgressTracker>();
}

}  // namespace

void CompleteQuestForAdButton::OnStart() {
    questView_ = Owner().GetComponentInParent<QuestView>();
    if (!questView_) return Log::Error("Place this button inside quest view!");
    questView_->OnQuestSetup.Add(this, &CompleteQuestForAdButton::QuestViewOnOnQuestSetup);
    // The row may have been set up before the subscription above, so its present quest is handled
    // here once.
    QuestViewOnOnQuestSetup(questView_->Value().data);
    watchAdButton->onClick.Add(this, &CompleteQuestForAdButton::OnWatchAdClick);
}

void CompleteQuestForAdButton::QuestViewOnOnQuestSetup(const std::shared_ptr<QuestData>& data) {
    if (data) watchAdButton->Owner().SetActive(Tracker().GetQuestStatus(data->id) == ProgressItemStatus::Active);
}

void CompleteQuestForAdButton::OnWatchAdClick() {
    // Further clicks are ignored until the ad has answered, whether it was watched or not.
    if (std::exchange(isWatchingAd_, true)) return;
    Tovarin::ShowRewardedAd("quests_window", true).Done(Bind([this](bool watched) {
        isWatchingAd_ = false;
        if (watched) AdvanceQuest();
    }));
}

void CompleteQuestForAdButton::AdvanceQuest() {
    Tracker().IncrementQuest(std::string(questView_->Value().data->id), 1).Done(Bind([this] {
        QuestItem quest = questView_->Value();
        // Looked up again because a download may have replaced the tracker's records, which would
        // leave the row with an outdated one.
        quest.data = Tracker().FindQuestData(quest.config->id);
        if (quest.data) questView_->SetUp(std::move(quest));
    }));
}

}  // namespace TovarinSDK
