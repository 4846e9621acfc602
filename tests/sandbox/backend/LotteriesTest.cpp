/*
 * Plays the instant lotteries, the slot machine and the daily raffle through the backend's
 * functions and compares the replies with the wallet. The tests move the clock themselves, so
 * cooldowns and draws are checked to the second. Where the outcome is random, a test either
 * replaces the lottery config so that the payout is fixed, or plays many times and compares the
 * set of results.
 */
#include <limits>
#include <set>

#include "sandbox/backend/BackendFixture.h"

namespace Sandbox {
namespace {

using BackendLotteriesTest = BackendFixture;

constexpr char kWheel[] = R"("fortune_wheel")";
constexpr int kDay = 24 * 3600;

/// For tests that let days pass with one session.
void KeepSessions(Backend& backend) {
    // A ticket otherwise ends after a day, and a test that goes past that would be refused for its
    // session instead of for the reason it checks.
    backend.SetTicketLifetime(std::numeric_limits<std::int64_t>::max());
}

TEST_F(BackendLotteriesTest, TheLastAttemptStartsACooldownAfterWhichAllAreBack) {
    EXPECT_EQ(Code("EnrollInstantLottery", R"("test3")"), 404);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const std::string reply = player.Run("EnrollInstantLottery", kWheel);
        EXPECT_EQ(ValueAt(reply, "state/attemptsMade"), attempt);
        // The timestamp stays 0 while attempts are left; the third attempt sets it one hour ahead.
        EXPECT_EQ(ValueAt<std::int64_t>(reply, "state/unlockTimestamp"), attempt == 3 ? Now() + 3600 : 0);
        EXPECT_EQ(ValueAt(reply, "wallet/rubyCredits"), web.Balance());
    }
    clock->Advance(3599);
    EXPECT_EQ(Code("EnrollInstantLottery", kWheel), 403);
    clock->Advance(1);
    // Reading the list already shows the count back at 0, before another attempt is made.
    EXPECT_EQ(ValueAt(player.Run("GetInstantLotteries"), "instantLotteries/0/attemptsMade"), 0);
    EXPECT_EQ(Code("EnrollInstantLottery", kWheel), 200);
}

TEST_F(BackendLotteriesTest, TheWheelPaysEachOfItsEightSectorsAndNothingElse) {
    KeepSessions(web.Backend());
    // The config is JSON held as a string inside the title data, so it is taken out as a string
    // first and then parsed in its own right.
    const auto config = ValueAt<std::string>(player.Call("GetTitleData", "{}"), "Data/LotteryConfig");
    const std::string wheel = JsonAt(config, "instantLotteries/0");
    // The expected sectors are the main prize and the lowest consolation amounts, up to eight. The
    // set drops duplicates, so a consolation amount equal to the main prize fills no place and the
    // loop goes one amount further.
    std::set<int> sectors{ValueAt(wheel, "possibleRewards/0/amount")};
    for (int amount = ValueAt(wheel, "minConsolatoryPrize"); amount <= ValueAt(wheel, "maxConsolatoryPrize");
         ++amount) {
        if (sectors.size() < 8) sectors.insert(amount);
    }
    std::set<int> paid;
    // An hour between spins outlasts the cooldown after each third attempt, so no spin is refused.
    // The 120 spins take five days, hence the call to KeepSessions.
    for (int spin = 0; spin < 120; ++spin) {
        paid.insert(ValueAt(player.Run("EnrollInstantLottery", kWheel), "reward"));
        clock->Advance(3600);
    }
    EXPECT_EQ(paid, sectors);
}

TEST_F(BackendLotteriesTest, AttemptsAtOtherLotteriesUnlockALockedOne) {
    // "test3" exists for this login under "SAMPLE", while the fixture's own player gets 404 for
    // it.
    const WirePlayer sample(web.Services(), "first device", "SAMPLE");
    const auto enroll = [&](const char* id) { return sample.Run("EnrollInstantLottery", id); };
    for (int count = 1; count <= 3; ++count) {
        EXPECT_EQ(ValueAt(enroll(R"("test")"), "code"), 403);
        // The refused attempts at "test" between these do not raise the counter.
        EXPECT_EQ(ValueAt(enroll(R"("test3")"), "affectedLotteries/0/conditionCounter"), count);
    }
    // Three counted attempts buy a single attempt at "test"; the one after it is locked again.
    EXPECT_EQ(ValueAt(enroll(R"("test")"), "code"), 200);
    EXPECT_EQ(ValueAt(enroll(R"("test")"), "code"), 403);
}

TEST_F(BackendLotteriesTest, TheSlotMachineTakesTheBetAndPaysItsMultiple) {
    // The slot with chance 0 must never come up, which leaves 1.5 as the only multiplier and makes
    // the reply exact.
    web.Backend().SetTitleData(
        "LotteryConfig", R"({"slotMachine":{"slots":[{"chance":0,"multiplier":9},{"chance":4,"multiplier":1.5}]}})");
    web.Backend().Grant(player.id, 10);
    for (const char* bet : {R"({"bet":0})", R"({"bet":-1})", R"({"bet":11})"})
        EXPECT_EQ(Code("RollSlotMachine", bet), 400);
    // 5 times 1.5 is 7.5, paid as 7; the wallet goes 10 - 5 + 7 = 12.
    EXPECT_EQ(
        player.Run("RollSlotMachine", R"({"bet":5})"),
        R"({"code":200,"error":null,"multiplier":1.5,"reward":7,"wallet":{"country":"US","rubyCredits":12,"version":3}})");
}

TEST_F(BackendLotteriesTest, TheRaffleTakesValidTicketsUpToItsLimit) {
    // A ticket is four different numbers from 1 to 55. These have none, too few, a repeated one,
    // one below the range and one above it.
    for (const char* numbers : {"[]", "[1,2,3]", "[1,2,3,3]", "[0,1,2,3]", "[1,2,3,56]"}) {
        EXPECT_EQ(Code("RegisterDailyLottery", fmt::format(R"({{"id":0,"numbers":{}}})", numbers)), 400) << numbers;
    }
    for (int ticket = 1; ticket <= 6; ++ticket) {
        EXPECT_EQ(Code("RegisterDailyLottery", R"({"id":0,"numbers":[55,1,2,3]})"), ticket <= 5 ? 200 : 403);
    }
}

TEST_F(BackendLotteriesTest, ADrawWaitsForItsClaimIsTheSameForAllAndPaysOnce) {
    KeepSessions(web.Backend());
    web.Backend().SetTitleData("LotteryConfig", R"({"dailyLottery":{"numbersToPickAmount":2,"totalNumbersAmount":3,
        "rewardsPerGuessedNumber":[{"numbersGuessed":1,"reward":5},{"numbersGuessed":2,"reward":100}]}})");
    const WirePlayer other(web.Services(), "second device");
    EXPECT_EQ(Code("ClaimDailyLotteryReward"), 403);
    // These are the only pairs that three numbers allow, so the payout is the same whatever is
    // drawn. If 1 and 2 come up, [1,2] pays 100 and the other two pay 5 each, 110 together.
    for (const char* ticket : {R"({"numbers":[1,2]})", R"({"numbers":[1,3]})", R"({"numbers":[3,2]})"}) {
        player.Run("RegisterDailyLottery", ticket);
        other.Run("RegisterDailyLottery", ticket);
    }
    const auto drawTime = ValueAt<std::int64_t>(player.Run("GetDailyLotteryData"), "nextRaffleTimestamp");
    clock->Advance(static_cast<double>(drawTime - Now() - 1));
    EXPECT_EQ(Code("ClaimDailyLotteryReward"), 403);

    // From one second before the draw to exactly two days after it. Until the claim, the timestamp
    // stays at the past draw and new tickets are refused.
    clock->Advance(1 + 2 * kDay);
    const std::string waiting = player.Run("GetDailyLotteryData");
    EXPECT_EQ(JsonAt(waiting, "rewardIsReady"), "true");
    EXPECT_EQ(ValueAt<std::int64_t>(waiting, "nextRaffleTimestamp"), drawTime);
    EXPECT_EQ(Code("RegisterDailyLottery", R"({"numbers":[1,2]})"), 403);

    const std::string claim = player.Run("ClaimDailyLotteryReward");
    EXPECT_EQ(ValueAt(claim, "totalReward"), 110);
    EXPECT_EQ(JsonAt(claim, "data/tickets"), "[]");
    EXPECT_EQ(JsonAt(claim, "data/raffleHistory/0/raffle"), JsonAt(claim, "raffle"));
    // The next draw has to lie ahead of the present, two days after the last one, so it falls on
    // the third day.
    EXPECT_EQ(ValueAt<std::int64_t>(claim, "data/nextRaffleTimestamp"), drawTime + 3 * kDay);
    EXPECT_EQ(player.Run("ClaimDailyLotteryReward"), claim);
    // Both players hold the same tickets, so equal replies also mean that the same numbers were
    // drawn for both.
    EXPECT_EQ(other.Run("ClaimDailyLotteryReward"), claim);
    EXPECT_EQ(web.Balance(), 110);
}

TEST_F(BackendLotteriesTest, AClaimReportsWhatTheLedgerPaid) {
    KeepSessions(web.Backend());
    constexpr int kMost = std::numeric_limits<int>::max();
    // A balance stops at the largest int: with room for 30, a prize of 100 pays 30. A negative
    // prize pays 0 and takes nothing away.
    const struct {
        int prize;
        int balance;
        int paid;
    } claims[] = {{100, 0, 100}, {100, kMost - 30, 30}, {-5, 20, 0}};
    int device = 0;
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.prize);
        // One number out of one: every ticket wins.
        web.Backend().SetTitleData("LotteryConfig", fmt::format(R"({{"dailyLottery":{{"numbersToPickAmount":1,
            "totalNumbersAmount":1,"rewardsPerGuessedNumber":[{{"numbersGuessed":1,"reward":{}}}]}}}})",
                                                                claim.prize));
        // A new device for each row gives a new player, whose balance is the grant alone and who
        // has no earlier claim.
        const WirePlayer claimer(web.Services(), fmt::format("device {}", ++device));
        web.Backend().Grant(claimer.id, claim.balance);
        claimer.Run("RegisterDailyLottery", R"({"numbers":[1]})");
        const auto drawTime = ValueAt<std::int64_t>(claimer.Run("GetDailyLotteryData"), "nextRaffleTimestamp");
        clock->Advance(static_cast<double>(drawTime - Now() + 1));

        const std::string reply = claimer.Run("ClaimDailyLotteryReward");
        EXPECT_EQ(ValueAt(reply, "totalReward"), claim.paid);
        EXPECT_EQ(ValueAt(reply, "wallet/rubyCredits"), claim.balance + claim.paid);
        EXPECT_EQ(ValueAt(claimer.Run("ClaimDailyLotteryReward"), "totalReward"), claim.paid);
    }
}

}  // namespace
}  // namespace Sandbox
