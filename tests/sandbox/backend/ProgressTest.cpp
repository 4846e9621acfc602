/*
 * Uploads progress and claims quest and achievement rewards against a small config set by the
 * fixture, then checks replies, balance and the cloud copy. The helpers build the JSON records
 * that a client would send, and a claim names what it wants paid through the record's completed
 * count or current step. Sending a claim again must return the earlier reply and pay nothing. The
 * exact texts matter, because the summary's checksum is taken over the upload as it was sent.
 */
#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "sandbox/backend/BackendFixture.h"

namespace Sandbox {
namespace {

struct BackendProgressTest : BackendFixture {
    // The rewards differ from one another, so a balance tells which were paid: 111 can only be the
    // three steps of "wins", and 31 its first step with one "daily".
    BackendProgressTest() {
        web.Backend().SetTitleData("ProgressTrackerConfig", R"({
            "quests": [{"id":"daily","targetAmount":3,"repeatable":true,"cooldownHours":2,"reward":30},
                       {"id":"once","targetAmount":1,"reward":7}],
            "achievements": [{"id":"wins","steps":[{"reward":1,"targetAmount":2},
                {"reward":10,"startAmount":2,"targetAmount":5}, {"reward":100,"targetAmount":9}]}]})");
    }

    // The completed count says which repetition the record is for: 0 claims the first, 1 the
    // second.
    static std::string Quest(const char* id, int progress, int completedTimes = 0) {
        return fmt::format(
            R"({{"unlockTimestamp":0,"id":"{}","rewardClaimed":false,"progress":{},"completedTimesAmount":{}}})", id,
            progress, completedTimes);
    }

    /// With one unclaimed step for each number, the last being the current one.
    static std::string Wins(const std::vector<int>& progress) {
        std::vector<std::string> steps;
        for (const int amount : progress)
            steps.push_back(fmt::format(R"({{"rewardClaimed":false,"progress":{}}})", amount));
        // Needs at least one number, since the size is unsigned and the last step is the current
        // one.
        return fmt::format(R"({{"steps":[{}],"currentStep":{},"id":"wins"}})", fmt::join(steps, ","), steps.size() - 1);
    }

    static std::string Copy(const std::string& achievements, const std::string& quests) {
        return fmt::format(R"({{"achievements":[{}],"quests":[{}]}})", achievements, quests);
    }

    std::string ClaimQuest(const std::string& record) {
        return player.Run("ClaimQuestReward", R"({"data":)" + record + "}");
    }
    std::string ClaimWins(const std::string& record) {
        return player.Run("ClaimAchievementReward", R"({"data":)" + record + "}");
    }
};

TEST_F(BackendProgressTest, TheSummaryIsTheChecksumAndScoreOfTheUploadedCopy) {
    EXPECT_EQ(ValueAt(player.Run("GetProgressSummary"), "totalProgress"), 0);

    // "retired" is not in the config, so its 99 must add nothing to the total.
    const std::string copy = Copy(Wins({2, 4}), Quest("daily", 1, 2) + "," + Quest("retired", 99));
    EXPECT_EQ(Code("UploadProgress", copy), 200);
    // A refused upload must leave the copy before it in place, which the summary below confirms.
    EXPECT_EQ(Code("UploadProgress", "{}"), 400);
    const std::string summary = player.Run("GetProgressSummary");
    EXPECT_EQ(ValueAt<std::string>(summary, "md5"), Base::ToBase64(Base::Md5(copy)));
    // The terms are the two steps of "wins", then "daily" with progress 1 and two finished rounds
    // of 3: 3 + 5 + 17 = 25.
    EXPECT_EQ(ValueAt(summary, "totalProgress"), (2 + 1) + (4 + 1) + (1 + 2 * 3 + 10));
    for (const char* list : {"achievements", "quests"})
        EXPECT_EQ(JsonAt(player.Run("GetProgress"), list), JsonAt(copy, list));

    EXPECT_EQ(JsonAt(WirePlayer(web.Services(), "stranger").Run("GetProgress"), "quests"), "[]");
}

TEST_F(BackendProgressTest, ARepeatableQuestPaysOnceForEachRepetitionAndCoolsDown) {
    EXPECT_EQ(ValueAt(ClaimQuest(Quest("daily", 2)), "code"), 403);
    EXPECT_EQ(ValueAt(ClaimQuest(Quest("unknown", 9)), "code"), 404);
    // The count is already at the largest int and could not go up by one, so the claim is refused
    // as bad input.
    EXPECT_EQ(ValueAt(ClaimQuest(Quest("daily", 3, std::numeric_limits<int>::max())), "code"), 400);

    // A paid round starts the next: the count goes up, progress returns to 0 and the two hours of
    // cooldown begin.
    const std::string claim = ClaimQuest(Quest("daily", 3));
    EXPECT_EQ(
        JsonAt(claim, "quest"),
        fmt::format(
            R"({{"completedTimesAmount":1,"id":"daily","progress":0,"rewardClaimed":false,"unlockTimestamp":{}}})",
            Now() + 7200));
    EXPECT_EQ(ValueAt(claim, "wallet/rubyCredits"), 30);

    clock->Advance(7199);
    EXPECT_EQ(ValueAt(ClaimQuest(Quest("daily", 3, 1)), "code"), 403);
    clock->Advance(1);
    // This names the first round again, so it gets the old reply, with the wallet still at 30.
    // Only the claim for round 1 below pays another 30.
    EXPECT_EQ(ClaimQuest(Quest("daily", 3)), claim);
    EXPECT_EQ(ValueAt(ClaimQuest(Quest("daily", 3, 1)), "wallet/rubyCredits"), 60);
}

TEST_F(BackendProgressTest, AOneOffQuestPaysOnceWhateverRepetitionIsNamed) {
    const std::string claim = ClaimQuest(Quest("once", 1));
    EXPECT_EQ(JsonAt(claim, "quest/rewardClaimed"), "true");
    // A quest that does not repeat has one payment, so a made-up count of 5 must not pass for a
    // new round.
    EXPECT_EQ(ClaimQuest(Quest("once", 1, 5)), claim);
    EXPECT_EQ(web.Balance(), 7);
}

TEST_F(BackendProgressTest, AnAchievementPaysEachReachedStepOnceAndMovesOn) {
    EXPECT_EQ(ValueAt(ClaimWins(Wins({1})), "code"), 403);
    // Reaching 2 pays the first step and opens the second, which starts with the progress already
    // made.
    const std::string first = ClaimWins(Wins({2}));
    EXPECT_EQ(
        JsonAt(first, "achievement"),
        R"({"currentStep":1,"id":"wins","steps":[{"progress":2,"rewardClaimed":true},{"progress":2,"rewardClaimed":false}]})");
    EXPECT_EQ(ClaimWins(Wins({2})), first);
    // The returned record stands at step 1 with progress 2 of 5, so there is nothing to claim yet.
    EXPECT_EQ(ValueAt(ClaimWins(JsonAt(first, "achievement")), "code"), 403);
    EXPECT_EQ(web.Balance(), 1);

    // One claim pays the steps passed on the way as well: 10 + 100 on top of the 1 paid before.
    // There is no fourth step, so the current one stays at 2.
    const std::string overshot = ClaimWins(Wins({2, 5, 9}));
    EXPECT_EQ(ValueAt(overshot, "achievement/currentStep"), 2);
    EXPECT_EQ(JsonAt(overshot, "achievement/steps/2/rewardClaimed"), "true");
    EXPECT_EQ(ClaimWins(JsonAt(overshot, "achievement")), overshot);
    EXPECT_EQ(web.Balance(), 111);
}

TEST_F(BackendProgressTest, TheCloudCopyShowsClaimsEvenAfterOldProgressIsUploadedAgain) {
    const std::string old = Copy(Wins({2}), Quest("daily", 3));
    player.Run("UploadProgress", old);
    // The two claims are arguments of one call and may run in either order; neither part taken
    // from the replies depends on the other.
    const std::string claimed =
        Copy(JsonAt(ClaimWins(Wins({2})), "achievement"), JsonAt(ClaimQuest(Quest("daily", 3)), "quest"));
    const std::string afterClaims = player.Run("GetProgress");
    for (const char* list : {"achievements", "quests"}) EXPECT_EQ(JsonAt(afterClaims, list), JsonAt(claimed, list));

    // This copy still shows both rewards as unclaimed. It must not undo the claims, or a client
    // with an old save could see them as open again.
    player.Run("UploadProgress", old);
    EXPECT_EQ(player.Run("GetProgress"), afterClaims);

    // Real progress since the claims is taken over, and the replies to repeated claims show it
    // too: 4 in the second step and 2 in the new round.
    player.Run("UploadProgress", Copy(Wins({2, 4}), Quest("daily", 2, 1)));
    EXPECT_EQ(ValueAt(ClaimWins(Wins({2})), "achievement/steps/1/progress"), 4);
    EXPECT_EQ(ValueAt(ClaimQuest(Quest("daily", 3)), "quest/progress"), 2);
    EXPECT_EQ(web.Balance(), 31);
}

}  // namespace
}  // namespace Sandbox
