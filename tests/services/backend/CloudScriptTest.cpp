/*
 * These tests check cloud script calls and the wallet that is built on them, against a simulated
 * backend. The first part covers how a reply becomes a response code and when a call renews an
 * ended session. The wallet part follows a balance from GetWallet, a paid call or a handed value
 * to the credits shown and to the "Wallet" preference. The tests steer injected faults, the clock
 * and the order of replies, since much depends on which of two balances is the newer one. Moving
 * the clock by a day ends the session.
 */
#include <fmt/format.h>

#include "base/json/Json.h"
#include "core/records/Wallet.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IWalletManager.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Preferences.h"
#include "services/backend/BackendCalls.h"
#include "support/BackendAppTest.h"

namespace {

using namespace VantorFramework;
using namespace VantorFramework::Core;
using Sandbox::Fault;
using SharedData::Wallet;
using enum CloudScriptResponseCode;

using CloudScriptTest = Testing::BackendAppTest;

TEST_F(CloudScriptTest, EveryOutcomeBecomesItsCodeAndOnlyALostBackendDisconnects) {
    Boot();
    web.Backend().Grant(web.Player(), 12);
    auto& scripts = Get<ICloudScriptManager>();
    // A script error or an unusable result still shows that the backend answered, so the
    // connection stays up; the NoInternet rows, unreadable replies included, drop it. In the third
    // row the error wins over the result that comes with it.
    const std::pair<Fault, CloudScriptResponseCode> cases[] = {
        {Fault{}, OK},
        {Fault::ScriptError(), ScriptException},
        {Fault::Data(R"({"FunctionResult":{"rubyCredits":5},"Error":{"Error":"JavascriptException"}})"),
         ScriptException},
        {Fault::ScriptError("CloudScriptTimeLimitExceeded"), BadRequest},
        {Fault::Refusal(Sandbox::ApiError::InvalidRequest), BadRequest},
        {Fault::FunctionResult(""), EmptyResponse},
        {Fault::Data(R"({"FunctionResult":null})"), EmptyResponse},
        {Fault::FunctionResult(R"({"rubyCredits":5,"country":[]})"), InvalidJson},
        {Fault::Unavailable(), NoInternet},
        {Fault::ReplyLost(), NoInternet},
        {Fault::Silence(), NoInternet},
        {Fault::Garbage(), NoInternet},
        {Fault::WrongTypes(), NoInternet}};
    for (const auto& [fault, code] : cases) {
        SCOPED_TRACE(EnumName(code));
        // A NoInternet row leaves the app disconnected, so each row logs in first. The fault is
        // set and the record cleared afterwards, which keeps this login out of the row's own
        // checks.
        Await(Auth().Login());
        Traffic().Inject("GetWallet", fault, 1);
        Traffic().ForgetCalls();
        const auto call = scripts.ExecuteCloudScript<Wallet>("GetWallet", nullptr);
        // Checked inside the callback because the connection state must already be right when the
        // caller learns the code, not some frames later.
        call.Done([code] { EXPECT_EQ(Auth().Connected().Value(), code != NoInternet); });
        EXPECT_EQ(Await(call).code, code);
        // Only a successful call fills the reply with the granted 12. The 5 credits in some
        // failing bodies must not leak through, so those rows leave 0.
        EXPECT_EQ(Await(call).reply.rubyCredits, code == OK ? 12 : 0);
        EXPECT_EQ(log.TakeErrors().size(), code == InvalidJson ? 1u : 0u);
        EXPECT_EQ(Traffic().Count("GetWallet"), 1) << "only a refused ticket sends a call again";
    }

    EXPECT_EQ(Await(scripts.ExecuteCloudScript<Wallet>("Nothing", "text", true, true)).code, CloudFunctionNotFound);
    EXPECT_EQ(Traffic().Calls("Nothing").at(0).body,
              R"({"FunctionName":"Nothing","FunctionParameter":"text","GeneratePlayStreamEvent":false,)"
              R"("RevisionSelection":"Latest"})");

    Auth().Logout();
    EXPECT_EQ(Await(scripts.ExecuteCloudScript<Wallet>("GetWallet", nullptr), 0).code, NotLoggedIn);
}

TEST_F(CloudScriptTest, ACallThatMeetsAnEndedSessionIsSentOnceMoreAfterALoginThatAllShare) {
    Boot();
    web.Backend().Grant(web.Player(), 12);
    auto& scripts = Get<ICloudScriptManager>();
    const auto wallet = [&] { return scripts.ExecuteCloudScript<Wallet>("GetWallet", nullptr); };
    const Fault refusal = Fault::Refusal(Sandbox::ApiError::NotAuthenticated);

    // A refusal of a ticket that a later login has replaced: the call goes again with the present one.
    Fault late = refusal;
    // The refusal arrives two seconds after the sending, when the device login below has already
    // replaced the ticket it speaks of.
    late.delaySeconds = 2;
    Traffic().Inject("GetWallet", late, 1);
    const auto stale = wallet();
    Await(Auth().LoginWithDeviceId());
    // Forgets the first sending and the device login, so that the list checked below holds only
    // what followed the late refusal: one resend and no further login.
    Traffic().ForgetCalls();
    EXPECT_EQ(Await(stale).reply.rubyCredits, 12);
    EXPECT_TRUE(Auth().Connected().Value() && Playfab::Client().IsLoggedIn());
    EXPECT_THAT(Traffic().Names(), testing::ElementsAre("GetWallet"));

    clock->Advance(24 * 3600);
    Traffic().ForgetCalls();
    const auto first = wallet();
    const auto second = wallet();
    EXPECT_EQ(Await(first).reply.rubyCredits, 12);
    EXPECT_EQ(Await(second).reply.rubyCredits, 12);
    EXPECT_TRUE(Auth().Connected().Value());
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);
    // Two calls, each refused once and sent again, make four sendings, while both wait for the
    // same single login.
    EXPECT_EQ(Traffic().Count("GetWallet"), 4);

    // Only once: the refusal of the second sending is the answer. Within a minute of that renewal the next call
    // answers the refusal at once; after it, the call logs in before it is sent.
    clock->Advance(60);
    Traffic().ForgetCalls();
    // Two refusals cover the first sending and its resend. The minute that has just passed lets
    // this call renew the session again.
    Traffic().Inject("GetWallet", refusal, 2);
    EXPECT_EQ(Await(wallet()).code, BadRequest);
    EXPECT_FALSE(Auth().Connected().Value());
    EXPECT_EQ(Await(wallet(), 0).code, BadRequest);
    clock->Advance(60);
    EXPECT_EQ(Await(wallet()).code, OK);
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 2);
    // The first call was sent twice, the second was answered without being sent, and the third was
    // sent once after its login: 2 + 0 + 1 = 3, with one login each for the first and the third.
    EXPECT_EQ(Traffic().Count("GetWallet"), 3);

    // A login that fails or never answers is the answer too, by the request's own time-out at the latest.
    for (const Fault& login : {Fault::Unavailable(), Fault::Silence()}) {
        Await(Auth().LoginWithDeviceId());
        clock->Advance(24 * 3600);
        Traffic().ForgetCalls();
        Traffic().Inject("LoginWithCustomID", login, 1);
        EXPECT_EQ(Await(wallet(), Playfab::Backend::BackendClient::kTimeoutSeconds + 1).code, BadRequest);
        // The one sending is the refused one; without a successful login there is no resend.
        EXPECT_EQ(Traffic().Count("GetWallet"), 1);
    }
    Traffic().Heal();
    clock->Advance(60);
    EXPECT_EQ(Await(wallet()).code, OK);
}

struct WalletTest : Testing::BackendAppTest {
    // Inside the fixture this name hides the Wallet record brought in above, which is why the
    // tests spell out SharedData::Wallet.
    static IWalletManager& Wallet() { return Get<IWalletManager>(); }
};

TEST_F(WalletTest, TheLastKnownBalanceBridgesStartsWithoutANetwork) {
    Traffic().SetOffline(true);
    Boot();
    EXPECT_EQ(Wallet().Credits().Value(), 0);
    EXPECT_EQ(Wallet().Country(), std::nullopt);
    // The 0 shown is only the lack of an answer, so it must not be stored as if it were a balance.
    EXPECT_FALSE(Preferences::HasKey("Wallet"));

    Traffic().Heal();
    Await(Auth().Login());
    web.Backend().Grant(web.Player(), 120);
    Reboot();
    EXPECT_EQ(Wallet().Credits().Value(), 120);
    EXPECT_EQ(Preferences::GetString("Wallet"),
              R"({"rubyCredits":120,"country":"US","player":")" + web.Player() + "\"}");
    // The player comes after the record's own fields, which a version that keeps no player reads as before.
    const auto kept = Json::Read<SharedData::Wallet>(Preferences::GetString("Wallet"));
    EXPECT_EQ(std::pair(kept.rubyCredits, kept.country), std::pair(120, std::optional<std::string>("US")));

    // The backend still holds 120. Seeing 50 after a start without a network therefore proves that
    // the handed balance was stored, and the country with it, although only credits were passed.
    Wallet().ForceRefresh(50);
    Traffic().SetOffline(true);
    Reboot();
    EXPECT_EQ(Wallet().Credits().Value(), 50);
    EXPECT_EQ(Wallet().Country(), "US");
}

/// Such a copy is the device's own player's, who is known once the device's login has gone through: at the start, or
/// after a start without a network or with a login slower than the start waits for.
TEST_F(WalletTest, ACopyKeptBeforeItNamedItsPlayerBridgesAFailedReadForTheDevicesPlayer) {
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"a login at the start", [] {}},
        {"no network at the start", [this] { Traffic().SetOffline(true); }},
        {"a slow login", [this] { Traffic().Inject("LoginWithCustomID", Fault::Delay(7), 1); }},
    };
    Boot();
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        // The app is taken down here and booted further below, so the old copy and the faults are
        // in place before the wallet looks for them.
        Restart();
        Preferences::SetString("Wallet", R"({"rubyCredits":33,"country":"FR"})");
        // GetWallet has to fail in every one of these starts, so that 33 can come from the stored
        // copy alone.
        Traffic().Inject("GetWallet", Fault::ScriptError());
        start();
        Boot();
        // Ends only the network outage. GetWallet must go on failing until the checks are done, so
        // Heal() waits until the end of the round.
        Traffic().SetOffline(false);
        Await(Auth().Login());
        Seconds(3);
        EXPECT_EQ(Wallet().Credits().Value(), 33);
        EXPECT_EQ(Wallet().Country(), "FR");
        Traffic().Heal();
    }

    // One that names another player shows nothing of theirs.
    Restart();
    Preferences::SetString("Wallet", R"({"rubyCredits":33,"country":"FR","player":"someone else"})");
    Traffic().Inject("GetWallet", Fault::ScriptError());
    Boot();
    EXPECT_EQ(Wallet().Credits().Value(), 0);
    EXPECT_EQ(Wallet().Country(), std::nullopt);
}

TEST_F(WalletTest, AReplyWithoutACountryStoresNone) {
    Boot();
    ASSERT_EQ(Wallet().Country(), "US");
    // A reply with a balance counts as a full answer, so its missing country replaces "US" by
    // none, in the store as well.
    Traffic().Inject("GetWallet", Fault::FunctionResult(R"({"rubyCredits":7})"), 1);
    Await(Wallet().Refresh());
    EXPECT_EQ(Wallet().Credits().Value(), 7);
    EXPECT_EQ(Wallet().Country(), std::nullopt);
    EXPECT_EQ(Preferences::GetString("Wallet"), R"({"rubyCredits":7,"country":null,"player":")" + web.Player() + "\"}");
}

TEST_F(WalletTest, AReplyThatGivesNoBalanceIsNoAnswerAboutIt) {
    Boot();
    web.Backend().Grant(web.Player(), 9);
    Await(Wallet().Refresh());
    ASSERT_EQ(Wallet().Credits().Value(), 9);
    // None of these replies has rubyCredits. The last one names a country, but a reply without a
    // balance is dropped as a whole, so "US" stays.
    for (const char* reply : {"{}", R"({"code":200})", R"({"country":"FR"})"}) {
        SCOPED_TRACE(reply);
        // A read's reply keeps the balance shown; a paid call's is read back.
        Traffic().Inject("GetWallet", Fault::FunctionResult(reply), 1);
        Await(Wallet().Refresh());
        EXPECT_EQ(Wallet().Credits().Value(), 9);
        EXPECT_EQ(Wallet().Country(), "US");
        Traffic().ForgetCalls();
        // The same text now plays the part of a paid call's result.
        SharedData::ServerWallet given = Json::Read<SharedData::ServerWallet>(reply);
        Await(Wallet().EndChange(Wallet().BeginChange(), given));
        // EndChange() finds no balance to show and sends one read. The fault was used up by the
        // refresh above, so this read brings the true 9.
        EXPECT_EQ(Traffic().Count("GetWallet"), 1);
        EXPECT_EQ(Wallet().Credits().Value(), 9);
    }
}

TEST_F(WalletTest, EachResumeReadsOnceAndTellsListenersEvenWhenTheReadFails) {
    Boot();
    web.Backend().Grant(web.Player(), 9);
    Traffic().ForgetCalls();
    std::vector<int> shown;
    Wallet().Credits().OnValueChanged.Add([&](int credits) { shown.push_back(credits); });

    for (const Fault& fault : {Fault{}, Fault::ScriptError()}) {
        Traffic().Inject("GetWallet", fault);
        for (const bool paused : {true, false}) {
            Application::SetPaused(Application::PauseReason::Minimised, paused);
            Seconds(1);
        }
    }
    // Only the resume reads, so two rounds make two reads. The first brings the granted 9; the
    // second fails and changes nothing, but listeners are told 9 again.
    EXPECT_THAT(shown, testing::ElementsAre(9, 9));
    ASSERT_EQ(Traffic().Count("GetWallet"), 2);
    EXPECT_EQ(Traffic().Calls("GetWallet")[0].argument, "{}");
}

TEST_F(WalletTest, AResumeAfterTheSessionEndedShowsTheBackendsBalance) {
    Boot();
    Application::SetPaused(Application::PauseReason::Minimised, true);
    // Lets the app take note of the pause before the clock jumps and the balance changes behind
    // its back.
    Frames();
    clock->Advance(24 * 3600);
    web.Backend().Grant(web.Player(), 40);
    Traffic().ForgetCalls();
    Application::SetPaused(Application::PauseReason::Minimised, false);
    EXPECT_TRUE(RunUntil([] { return Wallet().Credits().Value() == 40; }));
    ASSERT_EQ(Traffic().Count("LoginWithCustomID"), 1);
    // The same player again: an account that is gone is not made anew behind the player's back.
    EXPECT_THAT(Traffic().Calls("LoginWithCustomID")[0].body, testing::HasSubstr(R"("CreateAccount":false)"));
    EXPECT_EQ(Preferences::GetString("Wallet"),
              R"({"rubyCredits":40,"country":"US","player":")" + web.Player() + "\"}");
}

TEST_F(WalletTest, AReplyThatALaterReadOrAHandedBalanceOvertookIsDropped) {
    Boot();
    const std::pair<const char*, std::function<void()>> overtakers[] = {
        {"a later read", [] { Wallet().Refresh(); }},
        {"a claim's balance", [this] { Wallet().ForceRefresh(web.Balance()); }}};
    for (const auto& [name, overtake] : overtakers) {
        SCOPED_TRACE(name);
        // Only the first read is delayed, so a read sent after it is answered before it.
        Traffic().Inject("GetWallet", Fault::Delay(2), 1);
        const auto late = Wallet().Refresh();
        // The order of these steps matters: the slow read is already under way, the balance grows
        // by 5, and then the overtaker brings the new value. Waiting for the slow read afterwards
        // makes sure that its reply has arrived and was ignored when the checks run.
        web.Backend().Grant(web.Player(), 5);
        overtake();
        Await(late);
        EXPECT_EQ(Wallet().Credits().Value(), web.Balance());
        EXPECT_EQ(Preferences::GetString("Wallet"),
                  fmt::format(R"({{"rubyCredits":{},"country":"US","player":"{}"}})", web.Balance(), web.Player()));
    }
}

/// The server's count of ledger changes orders two paid calls' balances whatever order they were sent in; without it,
/// the balance of the call sent first loses and is read again, since the server may have taken it last.
TEST_F(WalletTest, APaidCallsBalanceIsOrderedByTheServersCountElseByWhenItWasSentAndThenReadAgain) {
    Boot();
    web.Backend().Grant(web.Player(), 40);
    Traffic().ForgetCalls();
    // The version is the server's count of ledger changes; nullopt plays a reply that comes
    // without one.
    const auto Paid = [](int credits, std::optional<std::int64_t> version) {
        return SharedData::ServerWallet{credits, "US", version};
    };

    const auto first = Wallet().BeginChange();
    const auto second = Wallet().BeginChange();
    // The second call ends first and shows 30 with count 1. The first call then brings 45 with
    // count 2, and the higher count wins although that call was sent earlier.
    Await(Wallet().EndChange(second, Paid(30, 1)));
    Await(Wallet().EndChange(first, Paid(45, 2)));
    EXPECT_EQ(Wallet().Credits().Value(), 45) << "the first call was served last";
    // Begun last, but its count of 1 is below the 2 already shown, so its 30 is dropped. The
    // counts settle the order by themselves, hence no read.
    Await(Wallet().EndChange(Wallet().BeginChange(), Paid(30, 1)));
    EXPECT_EQ(Wallet().Credits().Value(), 45);
    EXPECT_EQ(Traffic().Count("GetWallet"), 0);

    const auto early = Wallet().BeginChange();
    const auto late = Wallet().BeginChange();
    Await(Wallet().EndChange(late, Paid(35, std::nullopt)));
    EXPECT_EQ(Wallet().Credits().Value(), 35);
    // Without a count, 33 belongs to a call begun before the one that showed 35, so it is not
    // taken over. A single read settles the matter with the backend's own balance, which is still
    // the 40 granted at the start.
    Await(Wallet().EndChange(early, Paid(33, std::nullopt)));
    EXPECT_EQ(Wallet().Credits().Value(), web.Balance());
    EXPECT_EQ(Traffic().Count("GetWallet"), 1);

    // Nor is a reply for a player who is no longer shown anybody's.
    const auto before = Wallet().BeginChange();
    Auth().Logout();
    // The count of 50 would beat every earlier one, but the change was begun for a player who has
    // since logged out.
    Await(Wallet().EndChange(before, Paid(99, 50)));
    EXPECT_EQ(Wallet().Credits().Value(), 0);
}

}  // namespace
