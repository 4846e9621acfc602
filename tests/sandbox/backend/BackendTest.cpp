/*
 * Talks to the simulated backend in raw requests and JSON text, without the SDK in between, to pin
 * down what it accepts, refuses and pays. Each test starts with one logged-in player and a clock
 * moved by hand, and prepares balances or title data directly on the backend. Replies are compared
 * as exact text or by a path into them. The ledger and the list of players then show that a
 * refused call has left no trace.
 */
#include "base/text/Strings.h"
#include "sandbox/backend/BackendFixture.h"

namespace Sandbox {
namespace {

using testing::ElementsAre;
using BackendTest = BackendFixture;

// The function expects its JSON wrapped in a string, so "50" becomes "{\"amount\":50}" with the
// quotes escaped. The amount is passed as text so that a test can also send 1.5 or a quoted
// number.
std::string Spend(const std::string& amount) {
    return Base::Json::Write(fmt::format(R"({{"amount":{}}})", amount));
}

TEST_F(BackendTest, ABadRequestGetsTheMatchingErrorAndChangesNothing) {
    web.Backend().Grant(player.id, 10);
    // A second, separate backend issues a ticket for the same device name. It is a real ticket,
    // but not one of this backend, so it has to be refused like a missing one.
    Testing::SandboxWeb elsewhere(clock, 2);
    const std::string foreignTicket = WirePlayer(elsewhere.Services(), "first device").ticket;
    // Valid as it stands and within the balance of 10, so where a case below uses it, the refusal
    // comes from the ticket, the missing last brace or the size.
    const std::string spend = R"({"FunctionName":"SpendKovits","FunctionParameter":)" + Spend("1") + "}";
    const struct {
        std::string operation, body, ticket;
        int status, errorCode;
    } cases[] = {
        {"ExecuteCloudScript", spend, "", 401, 1074},
        {"ExecuteCloudScript", spend, foreignTicket, 401, 1074},
        {"ExecuteCloudScript", spend, "' OR 1=1 --", 401, 1074},
        {"ExecuteCloudScript", spend.substr(0, spend.size() - 1), player.ticket, 400, 1071},
        {"ExecuteCloudScript", spend + std::string(Backend::kMaxRequestBytes, ' '), player.ticket, 400, 1071},
        {"ExecuteCloudScript", std::string(100'000, '['), player.ticket, 400, 1071},
        {"ExecuteCloudScript", R"({"FunctionName":7})", player.ticket, 400, 1071},
        {"DropEverything", "{}", player.ticket, 400, 1071},
        {"LoginWithCustomID", R"({"TitleId":"OTHER","CustomId":"new","CreateAccount":true})", "", 400, 1004},
        {"LoginWithCustomID", R"({"TitleId":"SANDBOX","CustomId":"new","CreateAccount":"yes"})", "", 400, 1071},
        {"LoginWithCustomID", R"({"TitleId":"SANDBOX","CustomId":"","CreateAccount":true})", "", 400, 1000},
        {"LoginWithCustomID", R"({"TitleId":"SANDBOX","CustomId":"new"})", "", 400, 1001},
        {"UpdateUserData", R"({"Data":{"a":"kept?",")" + std::string(999, 'z') + R"(":"x"}})", player.ticket, 400,
         1000},
        {"GetLeaderboard", R"({"StatisticName":"s","StartPosition":-1})", player.ticket, 400, 1000},
    };
    for (const auto& [operation, body, ticket, status, errorCode] : cases) {
        const auto reply = web.Services().Handle(
            {"POST", "https://sandbox.invalid/Client/" + operation, {{"x-authorization", ticket}}, body});
        EXPECT_EQ(reply.status, status) << body.substr(0, 80);
        EXPECT_EQ(ValueAt(reply.body, "errorCode"), errorCode) << body.substr(0, 80);
    }
    // An unknown function is no error of the request: the call itself goes through, and the
    // failure is reported as the result of the script.
    EXPECT_EQ(player.Run("MintKovits"), R"("CloudScriptNotFound")");
    // The refused logins asked for a new account, and none may have been created.
    EXPECT_THAT(web.Backend().Players(), ElementsAre(player.id));
    // One of the two entries in the refused update was acceptable. It is not stored either, so an
    // update is applied as a whole or not at all.
    EXPECT_EQ(player.Call("GetUserData", "{}"), R"({"Data":{}})");
    // Version 1 comes from the grant at the start. A spend that had slipped through would have
    // changed both numbers.
    EXPECT_EQ(player.Run("GetWallet", "{}"), R"({"country":"US","rubyCredits":10,"version":1})");
}

TEST_F(BackendTest, EveryFunctionThatTakesAnArgumentRefusesOneOfTheWrongType) {
    for (const char* function :
         {"SpendKovits", "UploadProgress", "ClaimQuestReward", "ClaimAchievementReward", "EnrollInstantLottery",
          "RollSlotMachine", "RegisterDailyLottery", "AcceptOffer", "DeleteOffer", "ClaimOfferReward",
          "ReportInterstitialAd", "ReportRewardedAd", "ReportInstallReferrer", "ReportRewardedAdRequest"}) {
        // Some of these functions take a string and others an object wrapped in a string. None of
        // the three values is a string, so they are wrong for all of the functions.
        for (const char* argument : {"null", "[1]", "3.5"}) EXPECT_EQ(Code(function, argument), 400) << function;
    }
    EXPECT_THAT(web.Backend().LedgerOf(player.id), ElementsAre());
}

TEST_F(BackendTest, BrokenTitleDataIsTheScriptsFailureAndNotTheRequests) {
    // A number stands where a list is expected. The player's request is in order, so the error
    // must be the script's own and not a code of 400.
    web.Backend().SetTitleData("LotteryConfig", R"({"instantLotteries":7})");
    EXPECT_EQ(player.Run("EnrollInstantLottery", R"("fortune_wheel")"), R"("JavascriptException")");
}

TEST_F(BackendTest, OnlyAPositiveAmountWithinOnesOwnBalanceCanBeSpent) {
    const WirePlayer other(web.Services(), "second device");
    web.Backend().Grant(player.id, 50);
    // 4294967297 is 2^32 + 1 and would turn into an affordable 1 if it were cut down to 32 bits.
    // 51 is just one more than the balance.
    for (const char* amount : {"0", "-5", "51", "4294967297", "1.5", R"("5")"}) {
        EXPECT_EQ(Code("SpendKovits", Spend(amount)), 400) << amount;
    }
    // The other player has received nothing, so the 50 granted to the first must not count for
    // them.
    EXPECT_EQ(ValueAt(other.Run("SpendKovits", Spend("1")), "code"), 400);

    // Spending the whole 50 shows that the refused amounts took nothing. The version is 2, one
    // step for the grant and one for this spend.
    EXPECT_EQ(player.Run("SpendKovits", Spend("50")),
              R"({"code":200,"error":null,"wallet":{"country":"US","rubyCredits":0,"version":2}})");
    EXPECT_THAT(web.Backend().LedgerOf(player.id), ElementsAre(LedgerEntry{50, "grant"}, LedgerEntry{-50, "spend"}));
}

TEST_F(BackendTest, ASpendSentAgainUnderItsIdIsAnsweredAsMadeAndChargesOnce) {
    web.Backend().Grant(player.id, 30);
    const auto spend = [](const std::string& id) {
        return Base::Json::Write(fmt::format(R"({{"amount":10,"spendId":"{}"}})", id));
    };
    // A client that lost the reply may send the same spend again. Each sending is answered with
    // 200, but only the first is charged.
    for (int sending = 0; sending < 3; ++sending)
        EXPECT_EQ(ValueAt(player.Run("SpendKovits", spend("a")), "code"), 200);
    // A new id is a new spend: 30 - 10 - 10 leaves 10.
    EXPECT_EQ(ValueAt(player.Run("SpendKovits", spend("b")), "wallet/rubyCredits"), 10);
    // Leaving the id out is allowed, as the test above does, but one that is sent must not be
    // empty or 65 characters long.
    for (const std::string& id : {std::string(), std::string(65, 'x')}) EXPECT_EQ(Code("SpendKovits", spend(id)), 400);
    EXPECT_THAT(web.Backend().LedgerOf(player.id),
                ElementsAre(LedgerEntry{30, "grant"}, LedgerEntry{-10, "spend:a"}, LedgerEntry{-10, "spend:b"}));
}

TEST_F(BackendTest, TheBalanceStopsAtTheLargestNumberAClientCanHold) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Leaves room for 3 more. The outside action pays 25 elsewhere in these tests, so here the
    // reward is cut to what still fits, and the reply names the amount really paid.
    web.Backend().Grant(player.id, kLargest - 3);
    EXPECT_EQ(ValueAt(player.Run("CompleteOfferWallAction"), "reward"), 3);
    EXPECT_EQ(web.Balance(), kLargest);
}

TEST_F(BackendTest, OnlyTheSampleTitleHasTheTestContentAndBothSharePlayers) {
    const WirePlayer sample(web.Services(), "first device", "SAMPLE");
    // Players belong to the device and not to the title, so the same device name gives the same id
    // in both.
    EXPECT_EQ(sample.id, player.id);
    EXPECT_FALSE(Base::Contains(player.Call("GetTitleData", "{}"), "test_"));
    const std::string data = sample.Call("GetTitleData", R"({"Keys":["ProgressTrackerConfig"]})");
    const auto config = ValueAt<std::string>(data, "Data/ProgressTrackerConfig");
    EXPECT_EQ(JsonAt(config, "quests/0/id"), R"("grab_reward")");
    EXPECT_EQ(JsonAt(config, "quests/1/id"), R"("test_quest")");
    // Only the key that was asked for comes back, so other title data is missing from the reply.
    EXPECT_EQ(JsonAt(data, "Data/LotteryConfig"), "");
}

TEST_F(BackendTest, AnOfferIsPaidOnceAndOnlyAfterItsTaskIsDone) {
    const std::string offer = R"({"offerId":"reach_level","titleId":"HARBOR"})";
    // The offer is found by its id and title together: the right id under another title is
    // unknown, while the right pair that was not yet accepted is only refused.
    EXPECT_EQ(Code("AcceptOffer", R"({"offerId":"reach_level","titleId":"ORBIT"})"), 404);
    EXPECT_EQ(Code("ClaimOfferReward", offer), 403);
    const std::string accepted = JsonAt(player.Run("AcceptOffer", offer), "offer");
    EXPECT_EQ(ValueAt<std::int64_t>(accepted, "startTimestamp"), Now());

    clock->Advance(19);
    // Accepting again returns the first acceptance unchanged. If it set a new start time, the task
    // would not be done one second later.
    EXPECT_EQ(JsonAt(player.Run("AcceptOffer", offer), "offer"), accepted);
    EXPECT_EQ(Code("ClaimOfferReward", offer), 403);
    // The task takes 20 seconds, and reaching them exactly is enough.
    clock->Advance(1);
    EXPECT_EQ(JsonAt(player.Run("GetOfferWalls"), "offers/0/data/completed"), "true");

    const std::string claim = player.Run("ClaimOfferReward", offer);
    EXPECT_EQ(JsonAt(claim, "offer/claimed"), "true");
    // A repeated claim gets the same reply as the first, but the balance below holds the reward
    // only once.
    EXPECT_EQ(player.Run("ClaimOfferReward", offer), claim);
    EXPECT_EQ(web.Balance(), ValueAt(player.Run("GetOfferWalls"), "offers/0/config/reward"));
}

TEST_F(BackendTest, ADeletedOrOverdueOfferNeverCompletesAndAnOutsideActionPaysOnce) {
    web.Backend().SetTitleData("OfferWallConfig", R"({"offers":[{"id":"deleted","reward":1,"completesAfterSeconds":5},
        {"id":"overdue","reward":1,"hoursLimit":1,"completesAfterSeconds":3600}]})");
    for (const char* offer : {R"({"offerId":"deleted"})", R"({"offerId":"overdue"})"})
        EXPECT_EQ(Code("AcceptOffer", offer), 200);
    EXPECT_EQ(JsonAt(player.Run("DeleteOffer", R"({"offerId":"deleted"})"), "offer/deleted"), "true");
    // Two hours are enough for both tasks. The first offer was deleted before its 5 seconds were
    // over, and the second needs 3600 seconds, which is exactly its limit of one hour, so it is
    // too late as well.
    clock->Advance(7200);
    for (const char* offer : {R"({"offerId":"deleted"})", R"({"offerId":"overdue"})"})
        EXPECT_EQ(Code("ClaimOfferReward", offer), 403);

    const std::string paid =
        R"({"code":200,"error":null,"reward":25,"wallet":{"country":"US","rubyCredits":25,"version":1}})";
    EXPECT_EQ(player.Run("CompleteOfferWallAction"), paid);
    // The repeated action still succeeds, with a reward of 0. The wallet keeps its version, which
    // shows that nothing was written.
    EXPECT_EQ(player.Run("CompleteOfferWallAction"),
              R"({"code":200,"error":null,"reward":0,"wallet":{"country":"US","rubyCredits":25,"version":1}})");
    EXPECT_EQ(web.Balance(), 25);
}

}  // namespace
}  // namespace Sandbox
