/*
 * Tests the instant lotteries, the slot machine and the daily raffle against the sandbox backend,
 * setting what the app shows beside the server's balance, ledger and call counts. `Start` boots
 * the SDK and then waits for the lotteries to load, so a test that needs its own `LotteryConfig`
 * sets it before that call. Faults are injected by the name of a cloud function and for a number
 * of calls, so the order of injecting and calling matters.
 */
#include "core/services/backend/ICloudAuthentication.h"
#include "rewards/lottery/Lottery.h"
#include "support/SdkTest.h"

namespace TovarinSDK::Lottery {
namespace {

using Sandbox::Fault;
using testing::ElementsAre;
using enum LotteryResultType;

constexpr const char* kWheel = "fortune_wheel";
constexpr const char* kEnroll = "EnrollInstantLottery";

class Lotteries : public Testing::SdkTest {
protected:
    void Start() {
        BootSdk();
        Await(Lottery::Init());
    }

    // The balance as the app knows it, to be compared with `web.Balance()`, which is the
    // backend's.
    static int Shown() { return Get<IWalletManager>().Credits().Value(); }
    LotteryResultType Enroll(const std::string& id = kWheel) { return Await(Lottery::Instant().Enroll(id)).type; }
};

TEST_F(Lotteries, AFailedLoadIsTriedAgainOnlyByTheNextInit) {
    Traffic().Inject("GetDailyLotteryData", Fault::RequestLost(), 1);
    const IPromise<> first = Lottery::Init();
    // While the first load is pending, a second `Init` gives back the same promise and starts no
    // load of its own.
    EXPECT_EQ(Lottery::Init(), first);
    BootSdk();
    EXPECT_EQ(AwaitError(first), "NoInternet");
    EXPECT_THAT(Lottery::Instant, testing::ThrowsMessage<InvalidOperationError>(
                                      "Lottery is not initialized. Call Lottery.Init().Done(() => {}) first!"));

    Await(Lottery::Init());
    EXPECT_EQ(Lottery::Instant().GetLotteryAttemptsLeft(kWheel), 3);
    // One lost request and one that succeeded: nothing was sent between the two calls of `Init`.
    EXPECT_EQ(Traffic().Count("GetDailyLotteryData"), 2);
}

TEST_F(Lotteries, AttemptsPayUntilTheCooldownWhichRunsOnTheServersClock) {
    Start();
    InstantLotteryHandler& instant = Lottery::Instant();
    int changes = 0;
    InstantLotteryHandler::OnInstantLotteryChanged().Add([&](const InstantLotteryState&) { ++changes; });
    int won = 0;
    // The three attempts use up the wheel's allowance, and the last of them starts the cooldown of
    // an hour.
    for (int attempt = 0; attempt < 3; ++attempt) won += Await(instant.Enroll(kWheel)).rewardAmount;
    EXPECT_GT(won, 0);
    EXPECT_EQ(Shown(), won);
    EXPECT_EQ(web.Balance(), won);
    EXPECT_EQ(changes, 3);
    EXPECT_NEAR(instant.GetLotteryCooldown(kWheel).TotalSeconds(), 3600, 2);

    EXPECT_EQ(Enroll(), InvalidRequest);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Enroll Instant Lottery with id 'fortune_wheel': ")));

    // A device date two hours ahead does not end the cooldown of one hour. Only after the date is
    // put back and 3602 seconds have passed, two more than the cooldown, is the wheel free again.
    clock->ShiftDate(7200);
    EXPECT_TRUE(instant.IsOnCooldown(kWheel));
    clock->ShiftDate(-7200);
    clock->Advance(3602);
    EXPECT_FALSE(instant.IsOnCooldown(kWheel));
    EXPECT_EQ(Enroll(), Success);
}

// A script error or a refusal is sent again, up to three calls in all. An odd result or a lost
// request is not, since from the app's side the spin may have been made.
TEST_F(Lotteries, OnlyCallsThatTheServerRefusedToRunAreSentAgainAtMostTwiceAnEnrolment) {
    Start();
    const struct {
        Fault fault;
        int faults;
        int calls;
        LotteryResultType result;
    } steps[] = {
        {Fault::ScriptError(), 2, 3, Success},
        {Fault::ScriptError("CloudScriptNotFound"), 3, 3, UnknownError},
        // The failure before used up its own retries, not this one's.
        {Fault::Refusal(Sandbox::ApiError::InvalidParams), 1, 2, Success},
        {Fault::FunctionResult(""), 1, 1, UnknownError},
        {Fault::FunctionResult("7"), 1, 1, UnknownError},
        {Fault::RequestLost(), 1, 1, ConnectionError},
    };
    // No step has more faults than calls, so none is left over for the next one. Only two steps
    // succeed, which keeps the wheel below its three attempts and out of its cooldown.
    for (const auto& step : steps) {
        const int before = Traffic().Count(kEnroll);
        Traffic().Inject(kEnroll, step.fault, step.faults);
        EXPECT_EQ(Enroll(), step.result);
        EXPECT_EQ(Traffic().Count(kEnroll) - before, step.calls);
    }
    log.TakeErrors();
}

TEST_F(Lotteries, ASpinThatTheServerRanIsPaidOnceWhateverItsReplyAndShowsInTheBalanceAndAttempts) {
    // A single reward of 10 with a chance of 100 makes every spin pay the same, so after three
    // spins the balance must be 30 and six of the nine attempts left. Nine attempts also keep the
    // four spins clear of the cooldown.
    web.Backend().SetTitleData("LotteryConfig", R"({"instantLotteries":[{"id":"fortune_wheel","maximumAttempts":9,
        "possibleRewards":[{"amount":10,"chance":100}]}]})");
    Start();
    const struct {
        Fault fault;
        LotteryResultType result;
    } replies[] = {
        {Fault::FunctionResult("").AfterServing(), UnknownError},
        {Fault::FunctionResult("7").AfterServing(), UnknownError},
        {Fault::ReplyLost(), ConnectionError},
        {Fault(), Success},
    };
    int spins = 0;
    for (const auto& reply : replies) {
        // The count goes up inside the trace, so the checks below depend on this line.
        SCOPED_TRACE(++spins);
        Traffic().Inject(kEnroll, reply.fault, 1);
        EXPECT_EQ(Enroll(), reply.result);
        // The total of calls equals the spins, so no spoiled reply led to a second call, which
        // would have been a second spin.
        EXPECT_EQ(Traffic().Count(kEnroll), spins);
        EXPECT_EQ(
            std::ranges::count(web.Backend().LedgerOf(web.Player()), Sandbox::LedgerEntry{10, "lottery:fortune_wheel"}),
            spins);
        EXPECT_EQ(web.Balance(), 10 * spins);
        EXPECT_EQ(Shown(), 10 * spins);
        EXPECT_EQ(Lottery::Instant().GetLotteryAttemptsLeft(kWheel), 9 - spins);
    }
    // Of the three spoiled replies only the bare 7 leaves an error in the log.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("found 7")));
}

TEST_F(Lotteries, WhatTheyHoldIsThePlayersLoggedIn) {
    Start();
    InstantLotteryHandler& instant = Lottery::Instant();
    ASSERT_EQ(Enroll(), Success);
    ASSERT_EQ(instant.GetLotteryAttemptsLeft(kWheel), 2);
    auto& auth = Get<VantorFramework::Core::ICloudAuthentication>();

    auth.Logout();
    EXPECT_EQ(instant.GetLotteryAttemptsLeft(kWheel), 0) << "no player's spins are shown while nobody is logged in";
    EXPECT_FALSE(instant.IsOnCooldown(kWheel));

    // The raffle's next draw is a day off, yet its data is the logged-in player's only once it is read again: the
    // read that the login brings is lost, so the next fetch reads.
    Traffic().Inject("GetDailyLotteryData", Fault::RequestLost(), 1);
    EXPECT_EQ(Await(auth.LoginWithDeviceId()), VantorFramework::Core::CloudActionResult::Success);
    Seconds(2);
    // The login leads back to the player who has spun once, so two of the three attempts are left
    // again.
    EXPECT_EQ(instant.GetLotteryAttemptsLeft(kWheel), 2);
    const int reads = Traffic().Count("GetDailyLotteryData");
    Await(Lottery::Daily().FetchLotteryData());
    EXPECT_EQ(Traffic().Count("GetDailyLotteryData"), reads + 1);
    Await(Lottery::Daily().FetchLotteryData());
    EXPECT_EQ(Traffic().Count("GetDailyLotteryData"), reads + 1) << "once read, it waits for the draw again";
}

TEST_F(Lotteries, AConditionUnlocksThroughOtherLotteries) {
    web.Backend().SetTitleData("LotteryConfig", R"({"instantLotteries":[
        {"id":"open","maximumAttempts":9},
        {"id":"locked","maximumAttempts":9,"condition":{"type":"other_attempts","targetAmount":2}}]})");
    Start();
    const auto lock = [](const char* id) {
        const auto state = Lottery::Instant().IsLocked(id);
        return std::tuple(state.locked, state.current, state.target);
    };
    // A lottery without a condition and an id that nobody knows both read as unlocked, with 1 of 1
    // reached.
    EXPECT_EQ(lock("open"), std::tuple(false, 1, 1));
    EXPECT_EQ(lock("unknown"), std::tuple(false, 1, 1));
    Enroll("open");
    EXPECT_EQ(lock("locked"), std::tuple(true, 1, 2));
    // These make three spins of the open lottery, yet the progress reported stops at the target of
    // 2.
    Enroll("open"), Enroll("open");
    EXPECT_EQ(lock("locked"), std::tuple(false, 2, 2));
}

TEST_F(Lotteries, TheSlotMachineTakesOnlyBetsThatTheBalanceCovers) {
    Start();
    const int stake = Await(Lottery::Instant().Enroll(kWheel)).rewardAmount;
    // A bet of nothing, a negative one and one just above the balance are refused within the app:
    // the server gets no call.
    for (const int bet : {0, -1, stake + 1}) EXPECT_FALSE(Await(Lottery::SlotMachine().Spin(bet)).success);
    EXPECT_EQ(Traffic().Count("RollSlotMachine"), 0);

    // This reply stands in for the function's run, so no bet is taken on the server. The app
    // counts the spin as a success and must leave the balance alone.
    Traffic().Inject("RollSlotMachine", Fault::FunctionResult(R"({"code":200})"), 1);
    EXPECT_TRUE(Await(Lottery::SlotMachine().Spin(stake)).success);
    EXPECT_EQ(Shown(), stake);
    Seconds(1);

    // The whole balance is staked, so what remains afterwards is exactly the reward.
    const auto result = Await(Lottery::SlotMachine().Spin(stake));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(Shown(), result.reward);
    EXPECT_EQ(web.Balance(), result.reward);

    // No slot pays the bet back as it was, so a spin that the server made shows in the balance.
    web.Backend().Grant(web.Player(), 20);
    // The app has to hear of the grant first, as it refuses bets above the balance that it knows.
    // With the 20 granted, the next bet is covered even if the last spin paid nothing.
    Await(Get<IWalletManager>().Refresh());
    const int before = Shown();
    Traffic().Inject("RollSlotMachine", Fault::ReplyLost(), 1);
    EXPECT_FALSE(Await(Lottery::SlotMachine().Spin(20)).success);
    EXPECT_NE(web.Balance(), before);
    // The spin is reported as failed, but the app must still have caught up with the balance that
    // the server's spin left.
    EXPECT_EQ(Shown(), web.Balance());
}

TEST_F(Lotteries, TicketsWaitForTheDrawAndAreClaimedOnce) {
    // One number out of two: one of the two tickets must win.
    web.Backend().SetTitleData("LotteryConfig", R"({"dailyLottery":{"maximumTicketsPerRaffle":2,"numbersToPickAmount":1,
        "totalNumbersAmount":2,"rewardsPerGuessedNumber":[{"numbersGuessed":1,"reward":40}]}})");
    Start();
    DailyLotteryHandler& daily = Lottery::Daily();
    int updates = 0;
    daily.OnDataUdpated.Add([&] { ++updates; });
    Await(daily.RegisterTicket({1}));
    EXPECT_EQ(daily.State(), DailyLotteryState::AcceptingTickets);
    // The second ticket reaches the maximum of two, which ends the accepting; a third is refused
    // with an error.
    Await(daily.RegisterTicket({2}));
    EXPECT_EQ(daily.State(), DailyLotteryState::WaitingForRaffleResults);
    EXPECT_NE(AwaitError(daily.RegisterTicket({1})), "");
    Await(daily.FetchLotteryData());
    // The one read is that of `Start`: before the draw a fetch sends nothing.
    EXPECT_EQ(Traffic().Count("GetDailyLotteryData"), 1);

    clock->Advance(daily.GetTimeTillNextRaffle().TotalSeconds() + 2);
    Await(daily.FetchLotteryData());
    EXPECT_EQ(daily.State(), DailyLotteryState::ReadyToClaimReward);
    const DailyRaffleResult result = Await(daily.ClaimReward());
    EXPECT_EQ(result.TotalReward, 40);
    EXPECT_EQ(daily.GetLastRaffle()->raffle.numbers, result.ActualNumbers);
    // The claim opens the next raffle, with both tickets to be had again.
    EXPECT_EQ(daily.GetAvaialbleTicketAmountLeft(), 2);
    EXPECT_EQ(updates, 3);
    // A second claim fails, and the 40 stay paid once in the app and on the server.
    AwaitError(daily.ClaimReward());
    EXPECT_EQ(Shown(), 40);
    EXPECT_EQ(web.Balance(), 40);

    clock->Advance(daily.GetTimeTillNextRaffle().TotalSeconds() + 1.5 * 86'400);
    // The first pass finds the raffle ended and the second does not, though only these two queries
    // lie between. Asking can thus change the next answer, so their order and number matter here.
    for (const bool ended : {true, false}) {
        EXPECT_EQ(daily.State(), DailyLotteryState::AcceptingTickets);
        EXPECT_EQ(daily.IsCurrentRaffleEnded(), ended);
    }
}

}  // namespace
}  // namespace TovarinSDK::Lottery
