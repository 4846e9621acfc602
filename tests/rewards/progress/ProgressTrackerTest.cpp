/*
 * Checks the tracker's own rules on one device: how far an increment goes, what a claim changes,
 * what is reported on failure and what survives a restart. Most tests boot, bring a quest or
 * achievement to a given state with increments, and then compare the tracker's answers with fixed
 * values. For claims the balance is looked at on both sides, as Credits() on the device and
 * web.Balance() on the backend, because a lost reply can leave the two apart. Tests about saving
 * go offline first, so that the backend's copy cannot fill in for a missing save.
 */
#include <algorithm>
#include <climits>

#include "rewards/progress/TrackerTest.h"
#include "sandbox/phone/NotificationTray.h"

namespace Testing {
namespace {

using namespace VantorFramework;
using Sandbox::Fault;
using SharedData::Progress;
using testing::ElementsAre;

using ProgressTrackerTest = TrackerTest;

TEST_F(ProgressTrackerTest, AQuestMovesOnlyWhileItIsActiveAndNeverPastItsTarget) {
    Configure(R"(,"enableDebugLog":true)");
    Boot();
    int updates = 0;
    Tracker().OnQuestUpdated.Add([&](const auto&) { ++updates; });

    // Amounts of 0 and -3 leave the 8 as it is and raise no update.
    for (int amount : {8, 0, -3}) Await(Tracker().IncrementQuest("daily", amount));
    EXPECT_EQ(Tracker().GetQuestProgress("daily"), (Progress{8, 10}));
    // 8 + INT_MAX does not fit in an int, yet the quest has to stop at its target of 10. The 1
    // after it meets a completed quest and is refused.
    for (int amount : {INT_MAX, 1}) Await(Tracker().IncrementQuest("daily", amount));
    EXPECT_EQ(Tracker().GetQuestProgress("daily"), (Progress{10, 10}));
    // Only the 8 and the INT_MAX changed something.
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("PROGRESS TRACKER: Cannot increment quest with id 'daily'! Current status is Completed"));
}

TEST_F(ProgressTrackerTest, AnAchievementCarriesItsExcessOnlyWhereThatIsAllowed) {
    const struct {
        const char* id;
        const char* record;
        int amount;
        AchievementProgress expected;
    } cases[] = {
        {"capped", R"("steps":[{"progress":3}])", 10, {5, 5, 0}},
        {"carrying", R"("steps":[{"progress":3}])", 2, {5, 5, 0}},
        {"carrying", R"("steps":[{"progress":3}])", 5, {5, 10, 1}},
        {"carrying", R"("steps":[{"progress":2147483647}])", INT_MAX, {20, 20, 2}},
        // Records that do not fit their own step.
        {"capped", R"("steps":[],"currentStep":1)", 1, {3, 10, 1}},
        {"capped", R"("steps":[{}],"currentStep":3)", 1, {20, 20, 3}},
        {"carrying", R"("steps":[{}],"currentStep":-1)", 1, {20, 20, -1}},
    };
    Boot();
    for (const auto& [id, record, amount, expected] : cases) {
        Tracker().GetAchievements().Done([&](const std::vector<AchievementItem>& items) {
            auto& data = *items.at(id == std::string("carrying")).data;
            // The overwrite touches only the fields in its text, so the step reached in the case
            // before has to be reset by hand.
            data.currentStep = 0;
            Json::Overwrite(std::string("{") + record + "}", data);
        });
        Await(Tracker().IncrementAchievement(id, amount));
        EXPECT_EQ(Tracker().GetAchievementProgress(id), expected) << id << ' ' << record;
    }
}

TEST_F(ProgressTrackerTest, EveryIdIsUnknownUntilTheProgressIsLoaded) {
    // Unknown ids get -1 in each field and no cooldown, and calls that change something fail with
    // the id as their message.
    const auto expectUnknown = [&](const std::string& id) {
        EXPECT_EQ(Tracker().GetQuestStatus(id), Status::Obsolete);
        EXPECT_EQ(Tracker().GetQuestProgress(id), (Progress{-1, -1}));
        EXPECT_EQ(Tracker().GetAchievementProgress(id), (AchievementProgress{-1, -1, -1}));
        EXPECT_EQ(Tracker().GetQuestCooldown(id), TimeSpan());
        EXPECT_EQ(AwaitError(Tracker().IncrementQuest(id, 1)), id);
        EXPECT_EQ(AwaitError(Tracker().ClaimAchievementReward(id)), id);
    };
    const auto booted = BeginBoot();
    // Stops in the gap where the module can already be found but its progress is not loaded yet.
    ASSERT_TRUE(RunUntil([] { return App().GetModule<IProgressTracker>() != nullptr; }));
    expectUnknown("daily");
    Await(booted);
    // Ids are case-sensitive, so "Daily" stays unknown after loading.
    expectUnknown("Daily");
    EXPECT_EQ(Tracker().GetQuestStatus("once"), Status::Active);
}

TEST_F(ProgressTrackerTest, AQuestsRewardComesBeforeAnAchievements) {
    Boot();
    // Starts as true to show that the call sets it to false. The order in the checks counts: the
    // call comes first, and quest is read after it.
    bool quest = true;
    EXPECT_FALSE(Tracker().IsAnyRewardAvailable(quest) || quest || Tracker().AtLeastOneAchievementCompleted());
    Tracker().IncrementAchievement("carrying", 5);
    EXPECT_TRUE(Tracker().IsAnyRewardAvailable(quest) && !quest && Tracker().AtLeastOneAchievementCompleted());
    Tracker().IncrementQuest("once", 1);
    EXPECT_TRUE(Tracker().IsAnyRewardAvailable(quest) && quest);
}

TEST_F(ProgressTrackerTest, AClaimPaysAndTakesOverTheBackendsRecord) {
    Boot();
    Tracker().IncrementAchievement("capped", 5);
    Await(Await(Tracker().GetAchievements()).at(0).claim());
    // The claim opens the second step, which starts from 2 of its 10.
    EXPECT_EQ(Tracker().GetAchievementProgress("capped"), (AchievementProgress{2, 10, 1}));

    Tracker().IncrementQuest("daily", 10);
    Await(Tracker().ClaimQuestReward("daily"));
    EXPECT_EQ(Traffic().Calls("ClaimQuestReward").at(0).argument,
              R"({"bundle":"com.morvane.runner","data":{"completedTimesAmount":0,"id":"daily","progress":10,)"
              R"("rewardClaimed":false,"unlockTimestamp":0},"version":0})");
    // 1 for the achievement and 30 for the quest.
    EXPECT_EQ(Credits(), 31);
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::OnCooldown);
    EXPECT_NEAR(Tracker().GetQuestCooldown("daily").TotalSeconds(), 7200, 1);

    // The cooldown is 7200 seconds; the 2 more keep the check clear of its very end.
    clock->Advance(7202);
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::Active);
}

TEST_F(ProgressTrackerTest, AFailedClaimIsReportedAndItsRetryPaysExactlyOnce) {
    Boot();
    std::vector<std::string> reported;
    Tracker().OnClaimError.Add([&](const ErrorPtr& error) { reported.push_back(error->Message()); });
    // Nothing has been won yet, so the claim is refused.
    EXPECT_EQ(AwaitError(Tracker().ClaimQuestReward("daily")), "403");

    Tracker().IncrementQuest("daily", 10);
    Traffic().Inject("ClaimQuestReward", Fault::FunctionResult("{}"), 1);
    EXPECT_EQ(AwaitError(Tracker().ClaimQuestReward("daily")), "500");
    // The claim and the repeat that would tell whether it was made.
    Traffic().Inject("ClaimQuestReward", Fault::ReplyLost(), 2);
    EXPECT_EQ(AwaitError(Tracker().ClaimQuestReward("daily")), "NoInternet");
    EXPECT_THAT(reported, ElementsAre("403", "500", "NoInternet"));
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::Completed);
    // The backend did pay, only its replies were lost. The device still shows the quest as
    // completed, so the player can claim again.
    EXPECT_EQ(web.Balance(), 30);

    Await(Tracker().ClaimQuestReward("daily"));
    // The retry learns of the earlier claim and brings the device up to date without a second
    // payment.
    EXPECT_EQ(web.Balance(), 30);
    EXPECT_EQ(Credits(), 30);
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::OnCooldown);
}

TEST_F(ProgressTrackerTest, ASuccessWithoutWalletOrRecordChangesNeitherAndRefreshesTheBalance) {
    Boot();
    Tracker().IncrementQuest("once", 1);
    Await(Tracker().ClaimQuestReward("once"));
    // Changes the balance behind the device's back, so that only a fresh read can show it.
    web.Backend().Grant(web.Player(), 100);
    Tracker().IncrementQuest("daily", 10);

    Traffic().Inject("ClaimQuestReward", Fault::FunctionResult(R"({"code":200})"));
    Await(Tracker().ClaimQuestReward("daily"));
    // 7 from the first quest and the 100 granted. The injected reply takes the place of the real
    // claim, so the 30 for "daily" are not paid.
    EXPECT_EQ(Credits(), 107) << "read back before the claim settles";
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::Completed);
}

TEST_F(ProgressTrackerTest, EveryChangeIsSavedWithinAFrameSoThatAKillKeepsIt) {
    Boot();
    Tracker().IncrementQuest("daily", 10);
    Await(Tracker().ClaimQuestReward("daily"));
    Traffic().SetOffline(true);
    Tracker().IncrementAchievement("capped", 3);
    Tracker().IncrementAchievement("capped", 1);
    // Nothing else asks for a save here: there is no pause before the restart, and two frames have
    // to be enough for both increments.
    Frames(2);
    Restart();
    Boot();
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::OnCooldown);
    EXPECT_EQ(Tracker().GetAchievementProgress("capped").current, 4);
}

TEST_F(ProgressTrackerTest, APauseSavesTheProgressAndAnnouncesOnlyTheEndOfALongCooldown) {
    // Counts by title, so that other notifications do not disturb the result.
    const auto announcements = [] {
        return std::ranges::count_if(RunState<Sandbox::NotificationTray>().Scheduled(),
                                     [](const auto& sent) { return sent.notification.title == "Your quest is back!"; });
    };
    Boot();
    Tracker().IncrementQuest("daily", 10);
    Await(Tracker().ClaimQuestReward("daily"));
    Tracker().IncrementAchievement("capped", 4);
    Pause();
    EXPECT_EQ(announcements(), 1);

    // Leaves about 200 of the 7200 seconds, too little for an announcement.
    clock->Advance(7000);
    Restart();
    Traffic().SetOffline(true);
    Boot();
    EXPECT_EQ(Tracker().GetAchievementProgress("capped").current, 4);
    // Clears what the first pause scheduled, so that the count below is the second pause's alone.
    RunState<Sandbox::NotificationTray>().CancelAll();
    Pause();
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::OnCooldown);
    EXPECT_EQ(announcements(), 0);
}

}  // namespace
}  // namespace Testing
