/*
 * Works through the sample scene's buttons and its key press, and reads the results from the log,
 * the screen and the sandbox backend. The scene is loaded before the wait for the SDK, and each
 * test starts from that state. Besides the normal round, the tests cover a reboot on the same
 * device and a lost connection.
 */
#include <string>
#include <vector>

#include "content/sample/ExampleScene.h"
#include "engine/scene/Scenes.h"
#include "rewards/lottery/Lottery.h"
#include "support/SdkTest.h"

namespace Testing {
namespace {

using namespace Engine;

class ExampleSceneTest : public SdkTest {
protected:
    ExampleSceneTest() {
        Scenes::Load(Content::kExampleScene);
        AwaitSdk();
        Seconds(2);
    }

    // Accepts a line that is already in the log as well as one still to come, so waiting for the
    // same text twice would prove nothing the second time.
    void ExpectLine(const char* line) {
        EXPECT_TRUE(RunUntil([&] { return log.Count(line) > 0; }, 10)) << line;
    }
};

TEST_F(ExampleSceneTest, ItsTestItemsAndLotteriesWork) {
    ExpectLine("TOVARIN: Initialized successfully!");
    TapNamed("Spend 1 Kovit");
    // The player has no Kovits yet, so the spend is refused. The same button succeeds further
    // down, once the lotteries have paid.
    ExpectLine("spent: False");
    TapNamed("Advance the quest");
    ExpectLine("Quest incremented!");
    EXPECT_EQ(Tovarin::GetQuestProgress("test_quest").current, 1);

    user.PressKey(Key::Space);
    ExpectLine(R"(changed: {"attemptsMade":1)");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("locked: 1, 3"));
    // The winnings are not fixed here, so the test asks only for a positive balance and then for
    // the same number on screen.
    EXPECT_GT(web.Balance(), 0);
    EXPECT_TRUE(User::SeesText(std::to_string(web.Balance())));
    TapNamed("Spend 1 Kovit");
    ExpectLine("spent: True");
    TapNamed("Advance the achievement");
    ExpectLine("Achievement incremented!");
}

TEST_F(ExampleSceneTest, ItsTestItemsStayOutOfTheGamesListsOnTheSameDevice) {
    using TovarinSDK::Lottery::Lottery;
    Await(Tovarin::IncrementQuest("test_quest", 1));
    Await(Tovarin::IncrementAchievement("test_achievement", 1));
    // The test items now have progress stored for this player, and the reboot shows that they
    // still do not turn up in the lists.
    RebootSdk();
    Await(Lottery::Init());

    std::vector<std::string> listed;
    for (const auto& quest : Await(Tracker().GetQuests())) listed.push_back(quest.config->id);
    for (const auto& achievement : Await(Tracker().GetAchievements())) listed.push_back(achievement.config->id);
    for (const auto& lottery : Lottery::Instant().GetLotteries()) listed.push_back(lottery.id);
    // The match is exact and ordered: one quest, one achievement, one lottery, in the order they
    // were collected.
    EXPECT_THAT(listed, testing::ElementsAre("grab_reward", "level_achievement", "fortune_wheel"));
}

TEST_F(ExampleSceneTest, ALostConnectionShowsTheRetryButtonInPlaceOfTheRest) {
    Traffic().SetOffline(true);
    // The tap makes a call that fails offline, and that is how the scene comes to show the
    // disconnected state.
    TapNamed("Spend 1 Kovit");
    ASSERT_TRUE(RunUntil([] { return User::SeesText("Disconnected"); }));
    EXPECT_FALSE(User::SeesText("Show progress"));

    Traffic().SetOffline(false);
    TapNamed("Retry");
    EXPECT_TRUE(RunUntil([] { return User::SeesText("Show progress"); }));
    EXPECT_FALSE(User::SeesText("Disconnected"));
}

}  // namespace
}  // namespace Testing
