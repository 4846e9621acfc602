/*
 * Makes sure that calls which pay or charge do so once, and that the wallet on screen ends on the
 * backend's balance, when replies are spoiled, lost or late. One test runs a table of calls under
 * each fault; the other lets two calls overlap and watches every balance shown. Faults are
 * injected by function name for a single call, so whatever the SDK sends next gets through. A
 * fixed lottery configuration makes every payout predictable.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "core/services/rewards/ICustomOfferWall.h"
#include "core/services/rewards/IWalletManager.h"
#include "rewards/lottery/Lottery.h"
#include "support/SdkTest.h"

namespace Testing {
namespace {

using namespace VantorFramework::Core;
using Sandbox::Fault;
using TovarinSDK::Lottery::DailyLotteryState;
using TovarinSDK::Lottery::Lottery;
using VantorFramework::SharedData::OfferStatus;
using VantorFramework::SharedData::ProgressItemStatus;

/// A wheel that always pays 10, a slot machine that doubles, and a raffle of one number that every ticket guesses.
constexpr char kLotteries[] = R"({"instantLotteries":[{"id":"fortune_wheel","maximumAttempts":9,
    "possibleRewards":[{"amount":10,"chance":100}]}],
    "slotMachine":{"slots":[{"chance":100,"multiplier":2}]},
    "dailyLottery":{"rewardsPerGuessedNumber":[{"numbersGuessed":1,"reward":40}],"maximumTicketsPerRaffle":2,
    "numbersToPickAmount":1,"totalNumbersAmount":1,"historySize":5,"cooldownHours":24}})";

class PaidCallsTest : public SdkTest {
protected:
    // The configuration has to be on the backend before the SDK boots and the lotteries are
    // initialised from it.
    PaidCallsTest() {
        web.Backend().SetTitleData("LotteryConfig", kLotteries);
        BootSdk();
        Await(Lottery::Init());
    }

    static int Shown() { return Get<IWalletManager>().Credits().Value(); }
    static ICustomOfferWall& Wall() { return Get<ICustomOfferWall>(); }
    static const VantorFramework::SharedData::Offer& Harbor() { return Wall().GetOffers().at(0)->config; }

    /// Runs frames until the promise settles, either way.
    template <class T>
    void Settle(const IPromise<T>& promise) {
        // A rejected promise is as good as a resolved one here, because the callers judge the
        // balance and not the outcome.
        ASSERT_TRUE(RunUntil([&] { return !promise.IsPending(); }));
    }

    // Accepting is not enough: time has to pass, and the offers have to be fetched again before
    // the device knows that the reward can be claimed.
    void ClaimableOffer() {
        Await(Wall().AcceptOffer(Harbor()));
        clock->Advance(30);
        Await(Wall().FetchOffersData());
    }
};

/// The reply of each, in its turn, goes wrong after the server served the call.
class PaidCallsFaultTest : public PaidCallsTest, public testing::WithParamInterface<std::pair<const char*, Fault>> {};

/// Every call that pays or charges: the ledger has paid once, and when the call settles the balance shown is the
/// ledger's, and so is what the call changed besides.
TEST_P(PaidCallsFaultTest, EveryPaidCallWhoseReplyWentWrongEndsOnTheLedgersBalanceAndItsOwnData) {
    // The rows run in order on one player and one session, so each starts from what the earlier
    // ones left. The wheel's 8 attempts left, for example, are its maximum of 9 less this row's
    // single spin, and would change if another row used the wheel.
    const struct {
        const char* name;
        const char* function;
        std::function<void()> prepare;
        std::function<void()> call;
        // The signed change that the call makes to the balance. A spin of 5 that doubles returns
        // 10, so it counts as 5; spending 10 counts as -10; registering a ticket costs nothing.
        int paid;
        /// Null for a call that changes nothing but the balance.
        std::function<bool()> ownData;
    } paths[] = {
        {"quest claim", "ClaimQuestReward", [] { Tovarin::IncrementQuest("grab_reward", 3); },
         [this] { Settle(Tovarin::ClaimQuestReward("grab_reward")); }, 30,
         [] { return Tracker().GetQuestStatus("grab_reward") == ProgressItemStatus::OnCooldown; }},
        {"achievement claim", "ClaimAchievementReward", [] { Tovarin::IncrementAchievement("level_achievement", 1); },
         [this] { Settle(Tovarin::ClaimAchievementReward("level_achievement")); }, 20,
         [] { return Tracker().GetAchievementStatus("level_achievement") != ProgressItemStatus::Completed; }},
        {"offer claim", "ClaimOfferReward", [this] { ClaimableOffer(); },
         [this] { Settle(Wall().ClaimOfferReward(Harbor())); }, 120,
         [] { return Wall().GetStatus(*Wall().GetOffers().at(0)) == OfferStatus::Completed; }},
        {"raffle claim", "ClaimDailyLotteryReward",
         [this] {
             Await(Lottery::Daily().RegisterTicket({1}));
             // Moves past the 24 hours of the raffle's cooldown, and the fetch then brings the
             // result. The one number there is always wins, hence the 40.
             clock->Advance(24 * 3600);
             Await(Lottery::Daily().FetchLotteryData());
         },
         [this] { Settle(Lottery::Daily().ClaimReward()); }, 40,
         [] { return Lottery::Daily().State() == DailyLotteryState::AcceptingTickets; }},
        {"raffle registration", "RegisterDailyLottery", [] {}, [this] { Settle(Lottery::Daily().RegisterTicket({1})); },
         0, [] { return Lottery::Daily().GetCurrentTickets().size() == 1; }},
        {"wheel spin", "EnrollInstantLottery", [] {}, [this] { Settle(Lottery::Instant().Enroll("fortune_wheel")); },
         10, [] { return Lottery::Instant().GetLotteryAttemptsLeft("fortune_wheel") == 8; }},
        {"slot machine", "RollSlotMachine", [this] { web.Backend().Grant(web.Player(), 5); },
         [this] { Settle(Lottery::SlotMachine().Spin(5)); }, 5, nullptr},
        {"spend", "SpendKovits", [this] { web.Backend().Grant(web.Player(), 15); },
         [this] { EXPECT_TRUE(Await(Tovarin::SpendKovits(10))) << "the spend was made"; }, -10, nullptr},
        {"offer-wall action", "CompleteOfferWallAction", [] {},
         [this] { Settle(Tovarin::CompleteOfferWallAction("survey")); }, 25, nullptr},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        // Runs before the balance is read, because it may grant Kovits itself, and before the
        // fault is set, so that the fault is left for the call under test.
        path.prepare();
        const int before = web.Balance();
        Traffic().Inject(path.function, GetParam().second, 1);
        path.call();
        EXPECT_EQ(web.Balance(), before + path.paid);
        // The device must have learnt the true balance by the time the call settles, with no
        // further fetch by the test.
        EXPECT_EQ(Shown(), web.Balance());
        if (path.ownData) {
            EXPECT_TRUE(path.ownData());
        }
    }
    // Clears the errors that the injected faults may have logged along the way.
    log.TakeErrors();
}

// In each variant the server has done its work before the reply goes wrong, so a repeat that paid
// again would show as a doubled amount. The first of each pair becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(, PaidCallsFaultTest,
                         testing::Values(std::pair("Empty", Fault::FunctionResult("").AfterServing()),
                                         std::pair("Mangled", Fault::FunctionResult("7").AfterServing()),
                                         std::pair("Lost", Fault::ReplyLost())),
                         [](const auto& info) { return std::string(info.param.first); });

/// Two paid calls in flight at once, the first one's reply held back the longer: the later balance stays on show.
TEST_F(PaidCallsTest, ALateReplyNeverPutsAnOlderBalanceBack) {
    // Collects each balance the wallet announces, not just the last, since a wrong value could
    // appear briefly and be corrected.
    std::vector<int> shown;
    Get<IWalletManager>().Credits().OnValueChanged.Add([&](int credits) { shown.push_back(credits); });
    const struct {
        const char* name;
        // In seconds of delay, the first call always has the longer one. With 5 and 0 the second
        // reply is back well before the first; with 2 and 1 both are held and arrive in reverse
        // order.
        double firstDelay, secondDelay;
    } crossings[] = {{"a late reply after a newer claim", 5, 0}, {"replies that cross", 2, 1}};
    int round = 0;
    for (const auto& crossing : crossings) {
        SCOPED_TRACE(crossing.name);
        shown.clear();
        // Past the quest's cooldown.
        clock->Advance(5 * 3600);
        Tovarin::IncrementQuest("grab_reward", 3);
        // The increment makes the counter 1 during the first round and 2 during the second, which
        // the checks below rely on. The first round pairs the quest with an achievement that needs
        // finishing; the second uses the wheel, which needs no preparation.
        if (round++ == 0) Tovarin::IncrementAchievement("level_achievement", 1);
        Traffic().Inject("ClaimQuestReward", Fault::Delay(crossing.firstDelay), 1);
        Traffic().Inject(round == 1 ? "ClaimAchievementReward" : "EnrollInstantLottery",
                         Fault::Delay(crossing.secondDelay), 1);
        // Not awaited here, so that it is still in flight when the second call is made.
        const auto first = Tovarin::ClaimQuestReward("grab_reward");
        if (round == 1) {
            Await(Tovarin::ClaimAchievementReward("level_achievement"));
        } else {
            Await(Lottery::Instant().Enroll("fortune_wheel"));
        }
        Await(first);
        EXPECT_EQ(Shown(), web.Balance());
        // Both calls only add Kovits, so the balances must never fall. Starting from 0, a quest
        // worth 30 and an achievement worth 20 make 50; if the late quest reply were then taken at
        // its word, the list would read 50, 30 and fail.
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    }
}

}  // namespace
}  // namespace Testing
