/*
 * Checks how progress travels between the tracker on a device and the copy the backend keeps:
 * which side wins, and that nothing won locally is lost or counted twice on the way. A sync asks
 * for GetProgressSummary, compares scores, and then uploads or downloads; what this device added
 * since the backend last saw its progress goes on top of a downloaded copy. Tests steer this with
 * injected replies and with restarts, reinstalls and a second device. Syncs keep a pause between
 * them, so many steps wait or advance the clock first. Later tests cover the configuration taken
 * from title data, the live version check and the takeover of a game's own counters.
 */
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "core/services/rewards/IProgressRestoreHandler.h"
#include "engine/storage/Preferences.h"
#include "rewards/progress/TrackerTest.h"
#include "services/backend/login/PlayfabAuthManager.h"
#include "support/JsonPath.h"

namespace Testing {
namespace {

using namespace VantorFramework;
using Sandbox::Fault;
using testing::ElementsAre;

class ProgressSyncTest : public TrackerTest {
protected:
    /// This device sends its progress, the other takes it, adds `play` and sends that, and this one begins to take
    /// it back with the copy held up for 2 seconds.
    void DownloadWhatTheOtherDevicePlays(const std::function<void()>& play) {
        Sync();
        SwitchDevice();
        SyncFully();
        play();
        SyncFully();
        SwitchDevice();
        // Given without a count, this delay stays in force until Heal, so later downloads are slow
        // as well.
        Traffic().Inject("GetProgress", Fault::Delay(2));
        Sync();
        // Makes sure that the download is under way; otherwise what the caller does next would not
        // fall inside it and the test would prove nothing.
        ASSERT_EQ(Traffic().Count("GetProgress"), 1);
    }
};

// Hands out the loaded config itself and not a copy, so a write through it stays for whoever loads
// the same path afterwards.
ProgressTracker::ProgressTrackerConfig& ShippedConfig() {
    return *Resources::Load<ProgressTracker::ProgressTrackerConfig>("Configs/ProgressTrackerConfig");
}

TEST_F(ProgressSyncTest, AnUploadCarriesTheChecksumAndScoreThatTheBackendArrivesAtToo) {
    Boot();
    Tracker().IncrementAchievement("capped", 2);
    Tracker().IncrementQuest("daily", 3);
    Seconds(1);
    EXPECT_EQ(Traffic().Count("GetProgressSummary"), 0) << "too soon after the start";

    Sync();
    const std::string upload = Traffic().Calls("UploadProgress").at(0).argument;
    // Worked out with another tool from this text, on one line:
    // {"achievements":[{"steps":[{"rewardClaimed":false,"progress":2}],"currentStep":0,"id":"capped"},
    // {"steps":[{"rewardClaimed":false,"progress":0}],"currentStep":0,"id":"carrying"}],"quests":[
    // {"unlockTimestamp":0,"id":"daily","rewardClaimed":false,"progress":3,"completedTimesAmount":0},
    // {"unlockTimestamp":0,"id":"once","rewardClaimed":false,"progress":0,"completedTimesAmount":0}]}
    EXPECT_EQ(ValueAt<std::string>(upload, "md5"), "duKq7h5pk6OQjJtaGLCFFg==");
    // One term for each record in the order of the text above: capped 2 + 1, carrying 0 + 1, daily
    // 3 + 10, once 0 + 10, which makes 27.
    EXPECT_EQ(ValueAt(upload, "totalProgress"), 3 + 1 + 13 + 10);

    Sync();
    Tracker().IncrementQuest("daily", 5);
    Seconds(1);
    // The second sync finds the scores level and stops after the summary, and the increment comes
    // too soon after it to start another.
    EXPECT_THAT(Traffic().Names(), ElementsAre("GetProgressSummary"));
}

TEST_F(ProgressSyncTest, TheScoresDecideWhichWayTheProgressTravels) {
    // The score without any progress: 1 for each of the two achievements and 10 for each of the
    // two quests.
    constexpr int kFreshScore = 22;
    // Against a local 22, a backend score of 20 still leads to an upload, while 21 already brings
    // a download, so a lead of one point is not enough. With the last score the difference is 22 +
    // 2147483647, which does not fit in an int.
    const std::pair<int, const char*> cases[] = {{0, "UploadProgress"},
                                                 {kFreshScore - 2, "UploadProgress"},
                                                 {kFreshScore - 1, "GetProgress"},
                                                 {kFreshScore + 50, "GetProgress"},
                                                 {-2147483647, "UploadProgress"}};
    Boot();
    Seconds(1);
    // A copy with a null achievement and a single quest. The tracker has to get through it and
    // still list both quests.
    Traffic().Inject("GetProgress", Fault::FunctionResult(R"({"achievements":[null],"quests":[{"id":"once"}]})"));
    for (const auto& [cloudScore, call] : cases) {
        Traffic().Inject("GetProgressSummary",
                         Fault::FunctionResult(fmt::format(R"({{"totalProgress":{}}})", cloudScore)));
        Sync();
        EXPECT_THAT(Traffic().Names(), ElementsAre("GetProgressSummary", call)) << cloudScore;
        EXPECT_EQ(Await(Tracker().GetQuests()).size(), 2u) << "a poorer copy was taken over";
    }
}

TEST_F(ProgressSyncTest, TheBackendsCopyRestoresAFreshDataFolderAndAnUnreadableSave) {
    Boot();
    // The first step takes 5; the 4 left over go on top of the 2 that the second step starts from,
    // which gives the 6 of 10 expected below.
    Tracker().IncrementAchievement("carrying", 9);
    Sync();

    Reinstall();
    Boot();
    // The boot came too soon for a sync, so the device still shows its own empty progress.
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{0, 5, 0}));
    Sync();
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{6, 10, 1}));

    Preferences::SetString("ProgressData", "{ torn");
    Preferences::Save();
    Restart();
    // Puts the start beyond the pause between syncs, so that the backend's copy arrives during the
    // boot and no Sync is needed before the check.
    clock->Advance(4);
    Boot();
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{6, 10, 1}));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(ProgressSyncTest, ProgressMadeAfterAReinstallGoesOnTopOfTheBackendsCopy) {
    // Reads the backend's record by the phone's identifier, without going through the tracker
    // under test.
    const WirePlayer player(web.Services(), Phone().UniqueIdentifier());
    Boot();
    Tracker().IncrementQuest("daily", 4);
    Tracker().IncrementAchievement("carrying", 7);
    Sync();

    // Online, the win comes before the first sync; offline, it outlives a failed sync and a restart too, and goes
    // beyond what the backend has seen.
    struct Case {
        bool offline;
        int won;
        int carried;
        int daily;
        AchievementProgress carrying;
    };
    // The second case builds on the first. Daily goes 4 + 1 = 5, then 5 + 3 = 8. Carrying stands
    // at 4 of 10 after its 7 and goes to 5; then 5 + 14 = 19 fills the 10 and leaves 9 for the
    // third step, which starts from 0.
    const Case cases[] = {{false, 1, 1, 5, {5, 10, 1}}, {true, 3, 14, 8, {9, 20, 2}}};
    for (const auto& [offline, won, carried, daily, carrying] : cases) {
        Reinstall();
        Boot();
        Traffic().SetOffline(offline);
        Tracker().IncrementQuest("daily", won);
        Tracker().IncrementAchievement("carrying", carried);
        if (offline) {
            Seconds(4);
            // Adding 0 changes no count. Coming after the pause, it is there to set off the sync
            // that has to fail, and the two frames give the save time to happen before the
            // restart.
            Tracker().IncrementQuest("daily", 0);
            Frames(2);
            Restart();
            Traffic().SetOffline(false);
            Boot();
        }
        SyncFully();
        EXPECT_EQ(Tracker().GetQuestProgress("daily").current, daily) << offline;
        EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), carrying) << offline;
        EXPECT_EQ(JsonAt(player.Run("GetProgress"), "quests/0/progress"), std::to_string(daily)) << offline;
    }

    // A store from before the journal was kept still reads.
    Restart();
    Preferences::SetString("ProgressData", R"({"achievements":[],"quests":[{"id":"daily","progress":9}]})");
    Preferences::Save();
    // Offline, the 9 can come only from the store just written.
    Traffic().SetOffline(true);
    Boot();
    EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 9);
}

TEST_F(ProgressSyncTest, AWinDuringTheDownloadOfTheOtherDevicesProgressIsKept) {
    Boot();
    Tracker().IncrementQuest("daily", 2);
    DownloadWhatTheOtherDevicePlays([] { Tracker().IncrementQuest("daily", 3); });
    Tracker().IncrementQuest("daily", 1);
    Seconds(3);
    // The copy on its way holds 2 + 3 and knows nothing of the 1 won meanwhile. Taking it over as
    // it is would show 5.
    EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 6);
    Traffic().Heal();
    // The merged count has to reach the backend too, as the other device then reads 6 from there.
    SyncFully();
    SwitchDevice();
    SyncFully();
    EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 6);
}

TEST_F(ProgressSyncTest, ARecordThatTheBackendsCopyLacksKeepsWhatThisDeviceAddedToIt) {
    Boot();
    // Brings the backend level with this device first, so that the 3 added next are known as its
    // own addition.
    Sync();
    Tracker().IncrementAchievement("carrying", 3);
    // As a device that does not have "carrying" configured yet would have sent it.
    Traffic().Inject("GetProgressSummary", Fault::FunctionResult(R"({"totalProgress":99})"), 1);
    Traffic().Inject("GetProgress",
                     Fault::FunctionResult(R"({"achievements":[{"id":"capped","steps":[{}]}],)"
                                           R"("quests":[{"id":"daily","progress":5},{"id":"once"}]})"),
                     1);
    Sync();
    // The 99 in the summary is far above the local score of 25, which is what makes this sync a
    // download.
    ASSERT_EQ(Traffic().Count("GetProgress"), 1);
    EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 5);
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying").current, 3);
}

TEST_F(ProgressSyncTest, AnUploadCountsAsSeenOnlyOnceTheBackendHoldsIt) {
    // A reply lost after the backend stored the upload, which the next summary shows; and a refusal.
    const std::pair<Fault, bool> cases[] = {{Fault::ReplyLost(), true},
                                            {Fault::FunctionResult(R"({"code":500})"), false}};
    Boot();
    Sync();
    int daily = 0;
    for (const auto& [fault, stored] : cases) {
        Tracker().IncrementQuest("daily", 1);
        Traffic().Inject("UploadProgress", fault, 1);
        Sync();
        // The extra sync reads the summary, from which the tracker learns that the upload with the
        // lost reply did arrive.
        if (stored) Sync();
        SwitchDevice();
        SyncFully();
        Tracker().IncrementQuest("daily", 1);
        SyncFully();
        SwitchDevice();
        SyncFully();
        daily += 2;
        // Each round adds 1 on either device. Were the stored upload not counted as seen, this
        // device would add its 1 again and end one too high; were the refused one counted as seen,
        // its 1 would be missing.
        EXPECT_EQ(Tracker().GetQuestProgress("daily").current, daily) << stored;
    }
}

TEST_F(ProgressSyncTest, ProgressMadeWhileAClaimIsOnItsWayGoesOnTopOfItsReply) {
    Boot();
    Tracker().IncrementAchievement("carrying", 5);
    Traffic().Inject("ClaimAchievementReward", Fault::Delay(2));
    const auto claimed = Tracker().ClaimAchievementReward("carrying");
    // Lets the claim leave with the progress as it was, so that the next 3 are not part of what
    // the backend answers.
    Frames(2);
    Tracker().IncrementAchievement("carrying", 3);
    Await(claimed);
    // The claim's reply opens the second step at 2, and the 3 won while it was on its way make it
    // 5.
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{5, 10, 1}));
    EXPECT_EQ(Tracker().GetAchievementStatus("carrying"), Status::Active);
    EXPECT_EQ(web.Balance(), 1);

    Traffic().Heal();
    SyncFully();
    Reinstall();
    Boot();
    Sync();
    // After the reinstall the device holds nothing of its own, so this shows that the backend got
    // the merged record as well.
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{5, 10, 1}));
}

TEST_F(ProgressSyncTest, AClaimAnsweredDuringADownloadStaysClaimed) {
    Boot();
    Tracker().IncrementQuest("daily", 10);
    DownloadWhatTheOtherDevicePlays([] { Tracker().IncrementAchievement("capped", 1); });
    // Settles while the download is still held up. The copy on its way is older than the claim and
    // still has the reward unclaimed.
    Await(Tracker().ClaimQuestReward("daily"));
    Seconds(3);
    EXPECT_EQ(Tracker().GetQuestStatus("daily"), Status::OnCooldown);
    EXPECT_EQ(Tracker().GetAchievementProgress("capped").current, 1) << "the other device's progress came";
    EXPECT_EQ(web.Balance(), 30);
}

TEST_F(ProgressSyncTest, ProgressMadeAfterTheBackendEndedTheSessionReachesItInThatSync) {
    Boot();
    // A day is enough for the session to end, so the next sync has to log in again before it can
    // send the 3.
    clock->Advance(24 * 3600);
    Traffic().ForgetCalls();
    Tracker().IncrementQuest("daily", 3);
    Seconds(1);
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);
    const WirePlayer player(web.Services(), Phone().UniqueIdentifier());
    EXPECT_EQ(JsonAt(player.Run("GetProgress"), "quests/0/progress"), "3");
}

TEST_F(ProgressSyncTest, ALoginAsAnotherPlayerSyncsWithThatPlayersCopyAtOnce) {
    Boot();
    Tracker().IncrementQuest("daily", 3);
    Sync();
    Traffic().ForgetCalls();
    EXPECT_EQ(Await(Get<VantorFramework::Playfab::PlayfabAuthManager>().LoginWithCustomId("another phone", true)),
              VantorFramework::Core::CloudActionResult::Success);
    // A sync was made just before, so the usual pause would still hold here; a change of player
    // does not wait for it.
    Seconds(1);
    EXPECT_EQ(Traffic().Count("GetProgressSummary"), 1);
    const WirePlayer other(web.Services(), "another phone");
    EXPECT_EQ(JsonAt(other.Run("GetProgress"), "quests/0/progress"), "3");
}

TEST_F(ProgressSyncTest, TheConfigurationFollowsTitleDataUntilThatStopsTheLoop) {
    const std::string often = R"(,"configSyncFrequencySeconds":4)";
    const auto listed = [&] {
        // One second more than the sync frequency of 4, so the configuration is read again before
        // the quests are listed.
        Seconds(5);
        std::vector<std::string> ids;
        for (const QuestItem& quest : Await(Tracker().GetQuests())) ids.push_back(quest.config->id);
        return ids;
    };
    Configure(often);
    Boot();
    // Only "new" is to show up: "locked" has no autoStart, and the second "daily" gives way to the
    // first, whose target stays 10.
    Configure(often, R"(,{"id":"new","autoStart":true},{"id":"locked"},{"id":"daily","targetAmount":99})");
    EXPECT_THAT(listed(), ElementsAre("daily", "once", "new"));
    EXPECT_EQ(Tracker().GetQuestConfig("daily")->targetAmount, 10);

    // This configuration is still taken over, which removes "new", but its frequency of 0 ends the
    // loop, and with it the version checks.
    Configure(R"(,"configSyncFrequencySeconds":0)");
    EXPECT_THAT(listed(), ElementsAre("daily", "once"));
    Traffic().ForgetCalls();
    Seconds(10);
    EXPECT_EQ(Traffic().Count("GetVersion"), 0);
    // Title data must not be written into the shipped config.
    EXPECT_EQ(ShippedConfig().quests.size(), 1u);
}

TEST_F(ProgressSyncTest, AVersionIsLiveUnlessTheBackendIsOutOfReachOrNamesAnOlderOne) {
    // A reply without success counts as live even if it names an old version, and so does a
    // version that cannot be read, as "0,9". A request that gets no answer does not.
    const std::pair<Fault, bool> cases[] = {{{}, true},
                                            {Fault::FunctionResult(R"({"code":200,"version":"0.9"})"), false},
                                            {Fault::FunctionResult(R"({"code":200,"version":"1.10"})"), true},
                                            {Fault::RequestLost(), false},
                                            {Fault::FunctionResult(R"({"code":200,"version":"0,9"})"), true},
                                            {Fault::FunctionResult(R"({"code":400,"version":"0.9"})"), true}};
    for (const auto& [fault, live] : cases) {
        Traffic().Inject("GetVersion", fault);
        Reboot();
        EXPECT_EQ(Tracker().IsAppLive().Value(), live) << (fault.reply ? fault.reply->body : "");
    }

    // The check that is the first to meet an ended session hears the backend after a login. That login waits until
    // a minute has passed since the last one, so the check is the next sync's.
    Restart();
    Traffic().Heal();
    Configure(R"(,"configSyncFrequencySeconds":90)");
    Boot();
    web.EndTheSessionAt("GetVersion");
    Traffic().ForgetCalls();
    Seconds(91);
    EXPECT_TRUE(Tracker().IsAppLive().Value());
    // The first check meets the ended session, and the second is its repeat after the one login.
    EXPECT_EQ(Traffic().Count("GetVersion"), 2);
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);

    Restart();
    ShippedConfig().checkLiveVersion = false;
    Configure(R"(,"checkLiveVersion":false)");
    // With the check switched off, a lost request must not matter; were it still made, the app
    // would count as not live, as in the cases above.
    Traffic().Inject("GetVersion", Fault::RequestLost());
    Boot();
    EXPECT_TRUE(Tracker().IsAppLive().Value());
}

TEST_F(ProgressSyncTest, AVersionCheckThatFindsTheBackendOutOfReachIsMadeAgainWithinSecondsUntilOneReachesIt) {
    // A busy server's refusal, as a burst of slow clients brings about.
    Traffic().Inject("GetVersion", Fault::Unavailable());
    Boot();
    EXPECT_FALSE(Tracker().IsAppLive().Value());
    Traffic().ForgetCalls();
    Seconds(30);
    // Checks about 3 seconds apart make some 10 in 30 seconds; the range leaves room for the time
    // each one takes.
    EXPECT_THAT(Traffic().Count("GetVersion"), testing::AllOf(testing::Ge(8), testing::Le(11)));

    Traffic().Heal();
    EXPECT_TRUE(RunUntil([] { return Tracker().IsAppLive().Value(); }, 4));
    Traffic().ForgetCalls();
    Seconds(60);
    EXPECT_EQ(Traffic().Count("GetVersion"), 0) << "the next check is the next sync's";
}

/// A game that had counted 4 of everything before it got the SDK.
class FourOfEverything final : public Component, public IProgressRestoreHandler {
    // Asks for what is missing to reach 4: a count of 0 gives 4 and a count of 4 gives 0. Called
    // again after further progress, at 6, it would ask for -2.
    void RestoreAchievements(const std::string&, int current, int& pending) override { pending = 4 - current; }
    void RestoreQuests(const std::string&, int current, int& pending) override { pending = 4 - current; }

    DESCRIBE(FourOfEverything, (Component, IProgressRestoreHandler))
};

TEST_F(ProgressSyncTest, AGamesOwnCountersAreTakenOverOnceOnTheFirstRunOnly) {
    // Swaps the last entry of the fixture's list for a tracker made from the "Tracker" template,
    // so that the restore handler can sit on the same object.
    listed.pop_back();
    List<IProgressTracker, ProgressTracker::ProgressTracker>("Configs/ProgressTrackerConfig", "Tracker");
    const auto bootTheGame = [this] {
        Resources::AddTemplate("Tracker", []() -> SceneObject& {
            SceneObject& root = SceneObject::Create("Tracker");
            root.AddComponent<ProgressTracker::ProgressTracker>();
            root.AddComponent<FourOfEverything>();
            return root;
        });
        Boot();
    };
    const auto expectFour = [this](const char* run) {
        EXPECT_EQ(Tracker().GetAchievementProgress("capped").current, 4) << run;
        EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 4) << run;
    };
    // The second run starts from a save that already holds the 4; a takeover repeated on top of it
    // would show 8.
    for (const char* run : {"first", "second"}) {
        bootTheGame();
        expectFour(run);
        Pause();
        Restart();
    }
    bootTheGame();
    Tracker().IncrementQuest("daily", 2);
    SyncFully();

    // After a reinstall the first sync takes the backend's copy, before the restore when a slow login makes the
    // start last beyond the pause between syncs, or after it. Either way the game's counts are in that copy already.
    for (const char* run : {"slow reinstall", "quick reinstall"}) {
        Reinstall();
        // Only the slow run delays the login, and only once; the first letter of the label picks
        // it.
        if (run[0] == 's') Traffic().Inject("LoginWithCustomID", Fault::Delay(4), 1);
        bootTheGame();
        SyncFully();
        EXPECT_EQ(Tracker().GetAchievementProgress("capped").current, 4) << run;
        // The 6 are the game's 4 and the 2 won later. Adding the game's counts to the copy again
        // would give 10.
        EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 6) << run;
        const WirePlayer player(web.Services(), Phone().UniqueIdentifier());
        EXPECT_EQ(JsonAt(player.Run("GetProgress"), "quests/0/progress"), "6") << run;
    }
}

}  // namespace
}  // namespace Testing
