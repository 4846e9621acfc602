/*
 * Checks how quest and achievement records are written as JSON and how their status, progress and
 * reward follow from a config. The records hold the player's state and the configs hold the
 * limits, so each question passes a config in. Quests compare one amount with a target, while
 * achievements look up the current step in both the record and the config.
 */
#include <limits>

#include "base/json/Json.h"
#include "core/records/Achievement.h"
#include "core/records/Quest.h"
#include "support/AppTest.h"

namespace VantorFramework::SharedData {
namespace {

using enum ProgressItemStatus;

// Whole strings are compared, so moving a field in a record's description breaks this test.
TEST(ProgressRecords, KeepTheirKeysInWireOrder) {
    QuestConfig quest;
    quest.id = "q";
    EXPECT_EQ(Json::Write(quest.CreateQuest()),
              R"({"unlockTimestamp":0,"id":"q","rewardClaimed":false,"progress":0,"completedTimesAmount":0})");

    const auto achievement =
        Json::Read<AchievementConfig>(R"({"id":"a","steps":[{"startAmount":3},{"startAmount":9}]})");
    // Only the first step is created, and its progress begins at that step's start amount, 3.
    EXPECT_EQ(Json::Write(achievement.CreateAchievement()),
              R"({"steps":[{"rewardClaimed":false,"progress":3}],"currentStep":0,"id":"a"})");
}

TEST(ProgressRecords, AskingAClaimedRepeatableQuestStartsItAgain) {
    QuestConfig config;
    config.targetAmount = 10;
    auto quest = Json::Read<QuestData>(R"({"rewardClaimed":true,"progress":15})");
    EXPECT_EQ(quest.GetStatus(config), Rewarded);

    config.repeatable = true;
    // Asking changes the record: the claim is cleared but the progress of 15 stays, so the same
    // question gives Completed next time.
    EXPECT_EQ(quest.GetStatus(config), Active);
    EXPECT_EQ(quest.GetStatus(config), Completed);
    // 15 / 10 is not capped at 1.
    EXPECT_EQ(quest.GetProgressNormalized(config), 1.5f);
    EXPECT_EQ(quest.GetProgressNormalized(QuestConfig()), 1);
    EXPECT_THROW(quest.GetStatus(AchievementConfig()), InvalidCastError);
}

using QuestCooldownTest = Testing::AppTest;

TEST_F(QuestCooldownTest, LastsThroughItsFinalSecondOnTheAppsClock) {
    ListDeviceModules();
    Boot();
    QuestConfig config;
    QuestData quest = config.CreateQuest();
    quest.unlockTimestamp = clock->UtcNow().ToUnixSeconds() + 60;
    clock->Advance(60);
    // The unlock second itself still counts as cooldown; one second later the quest is open.
    EXPECT_EQ(quest.GetStatus(config), OnCooldown);
    clock->Advance(1);
    EXPECT_EQ(quest.GetStatus(config), Completed);
}

TEST(ProgressRecords, AnAchievementIsReadAtItsCurrentStep) {
    AchievementConfig config;
    // Each step reads as reward, start amount and target.
    config.steps = {{5, 0, 10}, {7, 10, 30}, {9, 30, 30}};
    const struct {
        int currentStep;
        std::vector<AchievementData::Step> steps;
        ProgressItemStatus status;
        Progress progress;
        float normalized;
        int reward;
    } cases[] = {
        {1, {{}, {false, 15}}, Active, {15, 30}, 0.25f, 7},
        {1, {{}, {false, std::numeric_limits<int>::min()}}, Active, {std::numeric_limits<int>::min(), 30}, 0, 7},
        {0, {{false, 12}}, Completed, {12, 10}, 1, 5},
        {0, {{true, 10}}, Rewarded, {10, 10}, 1, 5},
        {2, {{}, {}, {false, 30}}, Completed, {30, 30}, 0, 9},
        {1, {{}}, Rewarded, {30, 30}, 1, 0},
        {3, {{}, {}, {}, {}}, Rewarded, {30, 30}, 1, 0},
        {-1, {{}}, Rewarded, {30, 30}, 1, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        AchievementData data;
        data.currentStep = expected.currentStep;
        data.steps = expected.steps;
        EXPECT_EQ(data.GetStatus(config), expected.status);
        EXPECT_EQ(data.GetProgress(config), expected.progress);
        EXPECT_EQ(data.GetProgressNormalized(config), expected.normalized);
        EXPECT_EQ(data.GetReward(config), expected.reward);
    }
}

TEST(ProgressRecords, AnAchievementWithoutStepsIsWorthNothing) {
    const auto config = Json::Read<AchievementConfig>(R"({"steps":[]})");
    AchievementData data = config.CreateAchievement();
    EXPECT_EQ(data.GetStatus(config), Rewarded);
    EXPECT_EQ(data.GetProgress(config), Progress());
    EXPECT_EQ(data.GetReward(config), 0);
}

}  // namespace
}  // namespace VantorFramework::SharedData
