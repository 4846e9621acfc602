#include <filesystem>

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

using ProgressSyncTest = TrackerTest;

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
    EXPECT_EQ(ValueAt(upload, "totalProgress"), 3 + 1 + 13 + 10);

    Sync();
    Tracker().IncrementQuest("daily", 5);
    Seconds(1);
    EXPECT_THAT(Traffic().Names(), ElementsAre("GetProgressSummary"));
}

TEST_F(ProgressSyncTest, TheScoresDecideWhichWayTheProgressTravels) {
    constexpr int kFreshScore = 22;
    const std::pair<int, const char*> cases[] = {{0, "UploadProgress"},
                                                 {kFreshScore - 2, "UploadProgress"},
                                                 {kFreshScore - 1, "GetProgress"},
                                                 {kFreshScore + 50, "GetProgress"},
                                                 {-2147483647, "UploadProgress"}};
    Boot();
    Seconds(1);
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
    Tracker().IncrementAchievement("carrying", 9);
    Sync();

    const auto identity = dataFolder.Path() / "sandbox" / "identity.json";
    const std::string sameDevice = *ReadFile(identity);
    runtime.reset();
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::create_directories(identity.parent_path());
    WriteFileAtomically(identity, sameDevice);
    Reboot();
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{0, 5, 0}));
    Sync();
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{6, 10, 1}));

    Preferences::SetString("ProgressData", "{ torn");
    Preferences::Save();
    Restart();
    clock->Advance(4);
    Boot();
    EXPECT_EQ(Tracker().GetAchievementProgress("carrying"), (AchievementProgress{6, 10, 1}));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(ProgressSyncTest, ProgressMadeDuringADownloadIsKept) {
    Boot();
    Tracker().IncrementQuest("daily", 2);
    Sync();
    // The device's copy is lost, so the backend's is ahead of it.
    Preferences::DeleteKey("ProgressData");
    Preferences::Save();
    Reboot();
    Traffic().Inject("GetProgress", Fault::Delay(2));
    Sync();
    ASSERT_EQ(Traffic().Count("GetProgress"), 1);
    Tracker().IncrementQuest("daily", 6);
    Seconds(3);
    EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 6);
}

TEST_F(ProgressSyncTest, ProgressMadeAfterTheBackendEndedTheSessionReachesItInThatSync) {
    Boot();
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
    Seconds(1);
    EXPECT_EQ(Traffic().Count("GetProgressSummary"), 1);
    const WirePlayer other(web.Services(), "another phone");
    EXPECT_EQ(JsonAt(other.Run("GetProgress"), "quests/0/progress"), "3");
}

TEST_F(ProgressSyncTest, TheConfigurationFollowsTitleDataUntilThatStopsTheLoop) {
    const std::string often = R"(,"configSyncFrequencySeconds":4)";
    const auto listed = [&] {
        Seconds(5);
        std::vector<std::string> ids;
        for (const QuestItem& quest : Await(Tracker().GetQuests())) ids.push_back(quest.config->id);
        return ids;
    };
    Configure(often);
    Boot();
    Configure(often, R"(,{"id":"new","autoStart":true},{"id":"locked"},{"id":"daily","targetAmount":99})");
    EXPECT_THAT(listed(), ElementsAre("daily", "once", "new"));
    EXPECT_EQ(Tracker().GetQuestConfig("daily")->targetAmount, 10);

    Configure(R"(,"configSyncFrequencySeconds":0)");
    EXPECT_THAT(listed(), ElementsAre("daily", "once"));
    Traffic().ForgetCalls();
    Seconds(10);
    EXPECT_EQ(Traffic().Count("GetVersion"), 0);
    EXPECT_EQ(ShippedConfig().quests.size(), 1u);
}

TEST_F(ProgressSyncTest, AVersionIsLiveUnlessTheBackendIsOutOfReachOrNamesAnOlderOne) {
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
    EXPECT_EQ(Traffic().Count("GetVersion"), 2);
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);

    Restart();
    ShippedConfig().checkLiveVersion = false;
    Configure(R"(,"checkLiveVersion":false)");
    Traffic().Inject("GetVersion", Fault::RequestLost());
    Boot();
    EXPECT_TRUE(Tracker().IsAppLive().Value());
}

/// A game that had counted 4 of everything before it got the SDK.
class FourOfEverything final : public Component, public IProgressRestoreHandler {
    void RestoreAchievements(const std::string&, int current, int& pending) override { pending = 4 - current; }
    void RestoreQuests(const std::string&, int current, int& pending) override { pending = 4 - current; }

    DESCRIBE(FourOfEverything, (Component, IProgressRestoreHandler))
};

TEST_F(ProgressSyncTest, AGamesOwnCountersAreTakenOverOnTheFirstRunOnly) {
    listed.pop_back();
    List<IProgressTracker, ProgressTracker::ProgressTracker>("Configs/ProgressTrackerConfig", "Tracker");
    for (int run = 0; run < 2; ++run) {
        Resources::AddTemplate("Tracker", []() -> SceneObject& {
            SceneObject& root = SceneObject::Create("Tracker");
            root.AddComponent<ProgressTracker::ProgressTracker>();
            root.AddComponent<FourOfEverything>();
            return root;
        });
        Boot();
        EXPECT_EQ(Tracker().GetAchievementProgress("capped").current, 4);
        EXPECT_EQ(Tracker().GetQuestProgress("daily").current, 4);
        Pause();
        Restart();
    }
}

}  // namespace
}  // namespace Testing
