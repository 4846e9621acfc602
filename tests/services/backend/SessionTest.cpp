/*
 * Drives logins, renewals and calls against a simulated backend to show what a session does when
 * its ticket ends or its player changes. Many tests boot, move the clock on by a day, clear the
 * call record and make a call: the backend refuses the old ticket, the session logs in again the
 * way it last did, and the call is sent once more. Faults delay or spoil answers so that another
 * login or a logout can come between. Wallet balances tell the accounts apart, and call counts
 * show what was sent.
 */
#include <functional>

#include "content/cloud/ConnectionPanelTemplate.h"
#include "content/style/Controls.h"
#include "core/records/Wallet.h"
#include "core/services/ads/IInstallReferrerProvider.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IWalletManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/runtime/Time.h"
#include "monetization/referrer/ReferrerProviders.h"
#include "services/backend/BackendCalls.h"
#include "services/backend/BackendSession.h"
#include "services/backend/login/PlayfabAuthManager.h"
#include "support/SocialGameTest.h"
#include "support/User.h"
#include "ui/cloud/CloudManagerWindow.h"

namespace {

using namespace Testing::SocialGame;
using AndroidReferrerProvider::AndroidReferrerProvider;
using Content::Style::Sized;
using Playfab::BackendSession;
using Sandbox::Fault;
using SharedData::Wallet;
using Testing::User;
using VantorFramework::Utils::UI::CloudManagerArgs;
using VantorFramework::Utils::UI::CloudManagerWindow;
using VantorFramework::Utils::UI::ConnectionPanel;
using enum CloudScriptResponseCode;

// The lifetime of a ticket, also put back as such after a test has shortened it: moving the clock
// on by this much ends the ticket in use.
constexpr double kDay = 24 * 3600;

struct SessionTest : Testing::SocialGameTest {
    User user{*this};
    static IWalletManager& Purse() { return Get<IWalletManager>(); }
    static IPromise<CloudScriptResult<Wallet>> ReadWallet() {
        return Get<ICloudScriptManager>().ExecuteCloudScript<Wallet>("GetWallet", nullptr);
    }

    /// A player of a social login with 500 Kovits, on a second device whose own account holds 7. Gives the first.
    std::string SocialPlayerOnASecondDevice() {
        Boot();
        const std::string social = Auth().Profile()->Id();
        web.Backend().Grant(social, 500);
        // The link is made before the second device boots, as the social login there has to lead
        // back to this account and not to the device's own.
        Await(Social().LinkAccount());
        BootOnAnotherDevice();
        web.Backend().Grant(Auth().Profile()->Id(), 7);
        EXPECT_EQ(Await(Social().Login()), CloudActionResult::Success);
        // Awaited so that the tests begin with 500 in the wallet and no read still open.
        Await(Purse().Refresh());
        EXPECT_EQ(Purse().Credits().Value(), 500);
        return social;
    }
};

TEST_F(SessionTest, TwoReadsInFlightAcrossASocialPlayersRenewalAreAnsweredForThatPlayer) {
    const std::string social = SocialPlayerOnASecondDevice();
    std::vector<int> shown;
    Purse().Credits().OnValueChanged.Add([&](int credits) { shown.push_back(credits); });

    clock->Advance(kDay);
    Traffic().ForgetCalls();
    const auto first = Purse().Refresh();
    const auto second = Purse().Refresh();
    Await(first);
    Await(second);
    // Two events with the same 500: the wallet announces the result of a read also when the value
    // stays as it was.
    EXPECT_THAT(shown, testing::ElementsAre(500, 500));
    EXPECT_EQ(Auth().Profile()->Id(), social);
    EXPECT_TRUE(Social().IsLinked() && Auth().Connected().Value());
    EXPECT_EQ(Traffic().Count("LoginWithFacebook"), 1);
    // A login by device would have opened the account that holds 7.
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 0);
    // Both reads went out with the ended ticket and were refused, then both were sent again with
    // the new one: 2 + 2. They share the one login counted above.
    EXPECT_EQ(Traffic().Count("GetWallet"), 4);
    EXPECT_EQ(Traffic().Count("LinkAndroidDeviceID"), 0) << "a renewal ties no device";
}

TEST_F(SessionTest, TheWalletShowsOnlyTheBalanceOfThePlayerShown) {
    const std::string social = SocialPlayerOnASecondDevice();
    std::vector<std::string> crossed;
    // Compares the shown credits with the backend's balance of the player now logged in. Zero
    // passes for anyone, as the wallet shows it while it knows no balance. Mismatches are gathered
    // for the end of the test, so that a wrong value is reported even if it shows just for a
    // moment between two steps.
    const auto check = [&](int credits) {
        const auto profile = Auth().Profile();
        const int own = profile ? web.Backend().BalanceOf(profile->Id()) : 0;
        if (credits != own && credits != 0) {
            crossed.push_back(fmt::format("{} for {}", credits, profile ? profile->Id() : "nobody"));
        }
    };
    Purse().Credits().OnValueChanged.Add(check);
    // Also before the new player's read is answered.
    Auth().OnPlayerChanged.Add([&] { check(Purse().Credits().Value()); });
    const auto expectShown = [&](int credits) {
        Seconds(1);
        EXPECT_EQ(Purse().Credits().Value(), credits);
    };

    Auth().Logout();
    expectShown(0);
    EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::Success);
    const std::string device = Auth().Profile()->Id();
    ASSERT_NE(device, social);
    expectShown(7);
    // A single failed read keeps the balance shown, as it belongs to the same player.
    Traffic().Inject("GetWallet", Fault::ScriptError(), 1);
    Await(Purse().Refresh());
    expectShown(7);

    EXPECT_EQ(Await(Social().Login()), CloudActionResult::Success);
    expectShown(500);
    // The kept copy is the social player's now: a failed read as the device's player shows none of it.
    Auth().Logout();
    // Failing one read would not do: a login starts a read of its own, as the 7 above shows
    // without a refresh, and that one has to fail as well as the refresh.
    Traffic().Inject("GetWallet", Fault::ScriptError(), Sandbox::Traffic::kAlways);
    EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::Success);
    Await(Purse().Refresh());
    expectShown(0);
    EXPECT_EQ(Purse().Country(), std::nullopt);
    // A balance handed over then is this player's, with no country of the other's.
    Purse().ForceRefresh(web.Backend().BalanceOf(device));
    expectShown(7);
    EXPECT_EQ(Purse().Country(), std::nullopt);
    EXPECT_THAT(crossed, testing::IsEmpty());
}

TEST_F(SessionTest, WithoutThePhonesSocialSessionTheSessionEndsUntilThePlayerLogsIn) {
    const std::string social = SocialPlayerOnASecondDevice();
    // Ends the sign-in on the phone and not the backend session: the ticket works on until the
    // clock moves past its day, and then nothing is left to renew it with.
    SignIn().Logout();
    clock->Advance(kDay);
    Traffic().ForgetCalls();
    EXPECT_EQ(Await(ReadWallet()).code, BadRequest);
    Await(Purse().Refresh());
    EXPECT_EQ(Purse().Credits().Value(), 500) << "the last known balance of the player shown";
    EXPECT_EQ(Auth().Profile()->Id(), social);
    EXPECT_TRUE(Social().IsLinked());
    EXPECT_FALSE(Auth().Connected().Value());
    EXPECT_EQ(Await(Auth().Login()), CloudActionResult::UnknownError) << "no other account behind the back";
    // Neither kind of login was even sent: the session gives up before it asks the backend, and
    // does not fall back on the device's account.
    EXPECT_EQ(Traffic().Count("LoginWithCustomID") + Traffic().Count("LoginWithFacebook"), 0);

    EXPECT_EQ(Await(Social().Login()), CloudActionResult::Success);
    EXPECT_EQ(Await(ReadWallet()).reply.rubyCredits, 500);
}

/// The account screens show such an ended session as a failed login: the profile held, and the connection lost.
TEST_F(SessionTest, ASessionThatCannotBeRenewedShowsOnTheAccountScreensAsAFailedLogin) {
    ListWindowsManager();
    SocialPlayerOnASecondDevice();
    ConnectionPanel& panel = Content::AddConnectionPanel(Canvas::Create("Screen"), Sized(820, 120));
    const auto offersRetry = [&] { return User::CanTap(panel.reconnectButton) && User::SeesText("Connection lost"); };
    Seconds(1);
    // Without this the later checks would prove nothing, as the offer could have stood there from
    // the start.
    ASSERT_FALSE(offersRetry());

    SignIn().Logout();
    clock->Advance(kDay);
    EXPECT_EQ(Await(ReadWallet()).code, BadRequest);
    Seconds(1);
    EXPECT_TRUE(offersRetry());
    user.Tap(panel.reconnectButton);
    Seconds(1);
    EXPECT_TRUE(User::SeesText("Something went wrong")) << "the reconnect says at once that it cannot log in";
    user.PressBack();
    Seconds(1);
    EXPECT_TRUE(offersRetry()) << "the reconnect does not log in as another account";
    App().WindowsManager()->Show<CloudManagerWindow, CloudManagerArgs>({Auth(), Social(), nullptr, nullptr});
    Seconds(1);
    EXPECT_TRUE(WindowOf<CloudManagerWindow>().profilePanel->ActiveInHierarchy()) << "the profile is still held";
    App().WindowsManager()->Hide<CloudManagerWindow>();
    Seconds(1);

    EXPECT_EQ(Await(Social().Login()), CloudActionResult::Success);
    Seconds(1);
    EXPECT_FALSE(User::Sees(panel.statusText));
    EXPECT_TRUE(Auth().Connected().Value());
}

/// The phone's social session may have become someone else's while the player was away: the renewal that it gives is
/// no login at all, and the player's own login brings the account back.
TEST_F(SessionTest, ASocialRenewalAsAnotherPlayerKeepsNothingOfIt) {
    // Two ways for another player's token to become the phone's: a sign-in with it, and a login
    // that failed but left the token behind. They run in the loop, after the set-up that follows
    // them here.
    const std::pair<const char*, std::function<void()>> switches[] = {
        {"the phone signed in as Bram",
         [] {
             SignIn().Logout();
             SignIn().token = "token-bram";
             SignIn().Login();
         }},
        {"a failed login as Bram left his token",
         [this] {
             SignIn().Logout();
             SignIn().token = "token-bram";
             Traffic().Inject("LoginWithFacebook", Fault::Unavailable(), 1);
             EXPECT_EQ(Await(Social().Login()), CloudActionResult::AccountNotFound);
         }},
    };
    const std::string social = SocialPlayerOnASecondDevice();
    // The token has to belong to an account that the backend knows: the renewal is then answered
    // with a session of that account, and the client itself has to turn it down.
    Testing::SocialGame::AddRival(web, "Bram", 30, 1, "token-bram");
    for (const auto& [name, switchAccounts] : switches) {
        SCOPED_TRACE(name);
        switchAccounts();
        Seconds(1);
        clock->Advance(kDay);
        Traffic().ForgetCalls();
        EXPECT_EQ(Await(ReadWallet()).code, BadRequest);
        // The renewal was sent this time, unlike after a mere sign-out; it is its answer that gets
        // dropped.
        EXPECT_EQ(Traffic().Count("LoginWithFacebook"), 1);
        EXPECT_EQ(Auth().Profile()->Id(), social);
        EXPECT_EQ(Playfab::Client().PlayerId(), social);
        // Not logged in, yet the profile and the client still name the player: an ended session
        // keeps whose it was, and the wallet goes on showing the 500.
        EXPECT_FALSE(Playfab::Client().IsLoggedIn() || Auth().Connected().Value());
        Await(Purse().Refresh());
        EXPECT_EQ(Purse().Credits().Value(), 500);

        // Puts the player's own token back, which also gives the next round its starting state.
        SignIn().Logout();
        SignIn().token = "token-ada";
        EXPECT_EQ(Await(Social().Login()), CloudActionResult::Success);
        EXPECT_EQ(Await(ReadWallet()).reply.rubyCredits, 500);
        EXPECT_EQ(Auth().Profile()->Id(), social);
    }
}

/// A reply's ticket is another account's unless the reply names the player whose it is: one that does not, or a
/// renewal that names another player than the session's, is a failed login that keeps nothing of it.
TEST_F(SessionTest, ALoginReplyThatDoesNotNameItsOwnPlayerKeepsNothingOfIt) {
    Boot();
    const std::string device = Auth().Profile()->Id();
    web.Backend().Grant(device, 7);
    Await(Purse().Refresh());
    // A second real account with a working ticket and a balance of 500: if one of the replies
    // below were taken over, the next read would give 500 and not 7.
    const Testing::WirePlayer other(web.Services(), "another phone");
    web.Backend().Grant(other.id, 500);
    // Builds a reply that carries the other account's ticket and names a player twice, once beside
    // the ticket and once in the profile. The doubled braces are how fmt writes single ones.
    const auto reply = [&](const std::string& player, const std::string& profile) {
        return Fault::Data(fmt::format(
            R"({{"SessionTicket":"{}","PlayFabId":"{}","InfoResultPayload":{{"PlayerProfile":{{"PlayerId":"{}"}}}}}})",
            other.ticket, player, profile));
    };
    // The first reply lacks the profile, the second names no player at all, and in the third the
    // two names differ.
    const std::pair<const char*, Fault> replies[] = {
        {"no details",
         Fault::Data(fmt::format(R"({{"SessionTicket":"{}","PlayFabId":"{}"}})", other.ticket, other.id))},
        {"no player", Fault::Data(fmt::format(R"({{"SessionTicket":"{}"}})", other.ticket))},
        {"details of another", reply(other.id, device)},
    };
    const auto expectKept = [&] {
        EXPECT_EQ(Auth().Profile()->Id(), device);
        EXPECT_EQ(Playfab::Client().PlayerId(), device);
    };
    for (const auto& [name, fault] : replies) {
        SCOPED_TRACE(name);
        // The count of 1 spends the fault on this login, so that the login of the next round meets
        // its own fault and no leftover.
        Traffic().Inject("LoginWithCustomID", fault, 1);
        EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::UnknownError);
        expectKept();
        EXPECT_EQ(Await(ReadWallet()).reply.rubyCredits, 7) << "the session is still the device player's";
    }

    // A renewal of the device's own login that names another player.
    clock->Advance(kDay);
    // Both names in this reply agree, so nothing in it is wrong by itself: it fails because the
    // session being renewed is the device player's.
    Traffic().Inject("LoginWithCustomID", reply(other.id, other.id), 1);
    EXPECT_EQ(Await(ReadWallet()).code, BadRequest);
    expectKept();
    EXPECT_FALSE(Playfab::Client().IsLoggedIn() || Auth().Connected().Value());
    Await(Purse().Refresh());
    EXPECT_EQ(Purse().Credits().Value(), 7);
    EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::Success);
    EXPECT_EQ(Await(ReadWallet()).reply.rubyCredits, 7);

    // Without a session before, none after.
    Auth().Logout();
    Traffic().Inject("LoginWithCustomID", replies[0].second, 1);
    EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::UnknownError);
    EXPECT_FALSE(Auth().LoggedIn() || Playfab::Client().IsLoggedIn());
}

TEST_F(SessionTest, CallsThatWaitOnARenewalWaitForItsAnswerHoweverLate) {
    Boot();
    web.Backend().Grant(web.Player(), 12);
    clock->Advance(kDay);
    Traffic().ForgetCalls();
    // Seven seconds outlast the time-out of a login that is asked for, but not the patience of the
    // calls that wait on the renewal.
    Traffic().Inject("LoginWithCustomID", Fault::Delay(7), 1);
    const auto read = ReadWallet();
    const auto refresh = Purse().Refresh();
    // Waits until the refusal has been heard, so that the login below meets a renewal already
    // under way.
    ASSERT_TRUE(RunUntil([] { return !Auth().Connected().Value(); }));
    EXPECT_EQ(Await(Auth().Login()), CloudActionResult::Timeout) << "a login asked for keeps its time-out";
    const auto answer = Await(read);
    EXPECT_EQ(std::pair(answer.code, answer.reply.rubyCredits), std::pair(OK, 12));
    Await(refresh);
    EXPECT_EQ(Purse().Credits().Value(), 12);
    EXPECT_TRUE(Auth().Connected().Value());
    // The login that timed out joined the renewal in flight and sent nothing of its own, and its
    // time-out did not cancel the request that the two calls were waiting for.
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);
}

/// What a call for one player hears after another player has logged in is not theirs: neither an answer nor a lost
/// connection.
TEST_F(SessionTest, WhatAnswersACallAfterAnotherPlayersLoginIsNotGiven) {
    SocialPlayerOnASecondDevice();
    Fault lost = Fault::Unavailable();
    lost.delaySeconds = 2;
    for (const Fault& fault : {Fault::Delay(2), lost}) {
        // Back to the social player, as the round before ended with the device's.
        Await(Social().Login());
        // The answer takes two seconds and the login by device is answered sooner, so the answer
        // arrives when the player has already changed.
        Traffic().Inject("GetWallet", fault, 1);
        const auto read = ReadWallet();
        EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::Success);
        EXPECT_EQ(Await(read).code, NotLoggedIn);
        // In the second round the call meets a lost connection, but that says nothing about the
        // session of the new player, which has to stay connected.
        EXPECT_TRUE(Auth().Connected().Value());
    }
}

TEST_F(SessionTest, ACallMadeAsALoginAsSomeoneElseOvertakesARenewalIsNeitherSentNorAnswered) {
    SocialPlayerOnASecondDevice();
    // Makes the session the device player's, so that its renewal goes by LoginWithCustomID and the
    // social login below is one as somebody else.
    EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::Success);
    clock->Advance(kDay);
    Traffic().ForgetCalls();
    Traffic().Inject("LoginWithCustomID", Fault::Delay(2), 1);
    const auto read = ReadWallet();
    // The social login has to start while the renewal is sent but not yet answered; started
    // earlier, it would have nothing to overtake.
    ASSERT_TRUE(RunUntil([&] { return Traffic().Count("LoginWithCustomID") > 0; }));
    const auto login = Social().Login();
    // Made while both logins are open, so it belongs to the player who is about to be replaced. By
    // the time a new ticket is there, that ticket is another player's.
    const auto late = Get<ICloudScriptManager>().ExecuteCloudScript<CloudScriptResponse>("GetVersion", nullptr);
    EXPECT_EQ(Await(login), CloudActionResult::Success);
    EXPECT_EQ(Await(read).code, NotLoggedIn);
    EXPECT_EQ(Await(late).code, NotLoggedIn);
    EXPECT_EQ(Traffic().Count("GetVersion"), 0) << "nothing is sent with another player's ticket";
}

/// The player asks to reconnect soon after a renewal failed: the panel says that it connects, and the login follows
/// as the minute since the last one ends.
TEST_F(SessionTest, AReconnectWithinAMinuteOfTheLastLoginConnectsAsTheMinuteEnds) {
    ListWindowsManager();
    Boot();
    ConnectionPanel& panel = Content::AddConnectionPanel(Canvas::Create("Screen"), Sized(820, 120));
    clock->Advance(kDay);
    Traffic().ForgetCalls();
    Traffic().Inject("LoginWithCustomID", Fault::Unavailable(), 1);
    EXPECT_EQ(Await(ReadWallet()).code, BadRequest);
    // Taken after the failed answer, so the spacing is measured from the end of that login and not
    // from its sending.
    const double failedAt = Engine::Time::Real();
    Seconds(10);
    ASSERT_TRUE(User::CanTap(panel.reconnectButton));

    user.Tap(panel.reconnectButton);
    Frames(2);
    const auto connecting = [&] { return User::Sees(panel.connectingIcon) && User::SeesText("Connecting"); };
    EXPECT_TRUE(connecting());
    Seconds(30);
    EXPECT_TRUE(connecting());
    // 10 + 30 seconds have passed since the failure, less than the spacing, so the login is still
    // held back while the panel already says that it connects.
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);
    ASSERT_TRUE(RunUntil([&] { return Auth().Connected().Value(); }, 30));
    EXPECT_GE(Engine::Time::Real() - failedAt, BackendSession::kRenewalSpacingSeconds);
    EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 2);
    Seconds(1);
    EXPECT_FALSE(User::Sees(panel.statusText));
}

TEST_F(SessionTest, ARefusalThatComesAfterAnotherPlayersLoginIsNotSentForThatPlayer) {
    SocialPlayerOnASecondDevice();
    // For an unchanged player such a refusal leads to a renewal and a second sending. Two seconds
    // later the session is the device player's, and a second sending would read the wrong wallet.
    Fault late = Fault::Refusal(Sandbox::ApiError::NotAuthenticated);
    late.delaySeconds = 2;
    Traffic().Inject("GetWallet", late, 1);
    const auto read = ReadWallet();
    EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::Success);
    // Drops the first sending from the record while its refusal is still on the way, so that a
    // repeat would show in the count below.
    Traffic().ForgetCalls();
    EXPECT_EQ(Await(read).code, NotLoggedIn);
    EXPECT_EQ(Traffic().Count("GetWallet"), 0);
}

TEST_F(SessionTest, ALogoutOrAnotherLoginDuringARenewalWins) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a logout", [this] { Auth().Logout(); }},
        {"a social login", [this] { Social().Login(); }},
    };
    Boot();
    Await(Social().LinkAccount());
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // Makes the renewal go by LoginWithCustomID, the request that is delayed below, and logs
        // in again after the logout of the first round.
        Await(Auth().LoginWithDeviceId());
        clock->Advance(kDay);
        Traffic().ForgetCalls();
        Traffic().Inject("LoginWithCustomID", Fault::Delay(2), 1);
        const auto read = ReadWallet();
        ASSERT_TRUE(RunUntil([&] { return Traffic().Count("LoginWithCustomID") == 1; }));
        // Read before the interruption: a session whose renewal is under way still counts as
        // logged in, so the logout does have something to end.
        const bool wasLoggedIn = Auth().LoggedIn();
        interrupt();
        EXPECT_EQ(Await(read).code, NotLoggedIn);
        // Outlasts the two seconds of the renewal, so that its late answer has come in before the
        // state is checked.
        Seconds(3);
        // This is the sending that was refused; after either interruption it is not repeated.
        EXPECT_EQ(Traffic().Count("GetWallet"), 1);
        // Compares the text, as comparing two const char* would compare addresses.
        if (name == std::string("a logout")) {
            EXPECT_TRUE(wasLoggedIn);
            EXPECT_FALSE(Auth().LoggedIn() || Playfab::Client().IsLoggedIn()) << "the renewal's answer is dropped";
        } else {
            EXPECT_TRUE(Social().IsLinked());
            EXPECT_EQ(Traffic().Count("LoginWithFacebook"), 1);
        }
    }
}

TEST_F(SessionTest, ALoginAsSomeoneElseWinsAlsoWhenTheRenewalIsAnsweredFirst) {
    const std::string social = SocialPlayerOnASecondDevice();
    EXPECT_EQ(Await(Auth().LoginWithDeviceId()), CloudActionResult::Success);
    clock->Advance(kDay);
    // Two seconds against four: the renewal is answered while the social login is still open, so
    // its answer comes at a time when no other session has replaced the old one yet.
    Traffic().Inject("LoginWithCustomID", Fault::Delay(2), 1);
    Traffic().Inject("LoginWithFacebook", Fault::Delay(4), 1);
    Traffic().ForgetCalls();
    const auto read = ReadWallet();
    ASSERT_TRUE(RunUntil([&] { return Traffic().Count("LoginWithCustomID") > 0; }));
    std::vector<std::string> loggedIn;
    // Listens from before the renewal's answer, so that a session opened by it would put the
    // device's id ahead of the social one.
    Auth().OnLogin.Add([&] { loggedIn.push_back(Auth().Profile()->Id()); });
    const auto login = Social().Login();
    EXPECT_EQ(Await(read).code, NotLoggedIn);
    EXPECT_EQ(Await(login), CloudActionResult::Success);
    EXPECT_THAT(loggedIn, testing::ElementsAre(social)) << "the renewal's answer opens no session";
    Seconds(1);
    EXPECT_EQ(Purse().Credits().Value(), 500);
}

TEST_F(SessionTest, ABackendThatRefusesEveryTicketOrEveryLoginGetsALoginAMinuteAndEveryCallSettles) {
    // Every login reports the install referrer, and that report carries the ticket too.
    List<IInstallReferrerProvider, AndroidReferrerProvider>();
    Phone().settings.installReferrer = "utm_source=a";
    Boot();
    ASSERT_EQ(Traffic().Count("ReportInstallReferrer"), 1);
    // The start's login was answered no later than now.
    std::vector<double> loginTimes{Engine::Time::Real()};
    Auth().OnLoginAttempt.Add([&] { loginTimes.push_back(Engine::Time::Real()); });
    int made = 0, settled = 0;
    // A cloud function, and a call that the backend client sends also without a ticket.
    const auto callFor = [&](int seconds) {
        for (int second = 0; second < seconds; second += 10) {
            made += 2;
            ReadWallet().Always([&] { ++settled; });
            Boards().at(0)->FetchEntries(false).Always([&] { ++settled; });
            Seconds(10);
        }
        Seconds(20);
    };
    // Tries a read every five seconds until one succeeds. It gives up after 120 seconds, so that a
    // session that never comes back fails the test and does not hang it. Up to 60 are fine, as a
    // login shortly before may hold the next one back for a minute.
    const auto recovers = [&] {
        double waited = 0;
        while (Await(ReadWallet()).code != OK && waited < 120) {
            Seconds(5);
            waited += 5;
        }
        EXPECT_LE(waited, 60);
        EXPECT_TRUE(Auth().Connected().Value());
    };

    web.Backend().SetTicketLifetime(0);
    Traffic().ForgetCalls();
    callFor(30 * 60);
    const int logins = Traffic().Count("LoginWithCustomID");
    EXPECT_GE(logins, 20);
    // 30 minutes and the 20 seconds at the end hold 30 whole minutes, hence at most 30 logins.
    EXPECT_LE(logins, 30);
    EXPECT_GE(Traffic().Count("ReportInstallReferrer"), 1);
    EXPECT_LE(Traffic().Count("ReportInstallReferrer"), logins);
    // The first with the start's ticket, the others only with one that a login has just given.
    EXPECT_LE(Traffic().Count("GetLeaderboard"), logins + 1);
    // One more than the logins counted, for the start's own entry. The match also shows that the
    // logins sent were each announced, without which the gaps below would say little.
    ASSERT_EQ(std::ssize(loginTimes), logins + 1);
    for (std::size_t i = 1; i < loginTimes.size(); ++i) {
        // The hundredth of a second leaves room for tiny differences between the clock readings.
        EXPECT_GT(loginTimes[i] - loginTimes[i - 1], BackendSession::kRenewalSpacingSeconds - 0.01) << "login " << i;
    }
    EXPECT_EQ(settled, made);
    web.Backend().SetTicketLifetime(static_cast<std::int64_t>(kDay));
    recovers();

    // A renewal that fails is a login too.
    clock->Advance(kDay);
    Traffic().ForgetCalls();
    // Given without a count, the fault stays until Heal(), so every login of the ten minutes
    // fails.
    Traffic().Inject("LoginWithCustomID", Fault::Unavailable());
    callFor(10 * 60);
    EXPECT_GE(Traffic().Count("LoginWithCustomID"), 8);
    EXPECT_LE(Traffic().Count("LoginWithCustomID"), 10);
    // One fetch and one read met the refusal. After that nothing goes out while no login succeeds,
    // not even the fetch, which could be sent without a ticket.
    EXPECT_EQ(Traffic().Count("GetLeaderboard") + Traffic().Count("GetWallet"), 2) << "the first two, which ended it";
    EXPECT_EQ(settled, made);
    Traffic().Heal();
    recovers();
    // Each failed leaderboard fetch says so in the log.
    log.TakeErrors();
}

/// After a day away, each call that carries the ticket works as after a fresh start, with one login.
TEST_F(SessionTest, AfterADayAwayEveryCallThatCarriesTheTicketWorksAsAfterAFreshStart) {
    // Each row makes one call and checks its result. The 12 and the 14 come from the score and the
    // save stored before the loop, and the order of the last two rows matters.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"leaderboard rows", [this] { EXPECT_FALSE(Await(Boards().at(0)->FetchEntries(false)).empty()); }},
        {"player's row", [this] { EXPECT_EQ(Await(Boards().at(0)->FetchPlayerEntry())->Score, 12); }},
        {"score", [this] { Await(Boards().at(1)->PostScore()); }},
        {"rename",
         [this] {
             EXPECT_EQ(Await(Auth().SetDisplayName("Ada")), SetDisplayNameResult::Success);
             EXPECT_EQ(Auth().Profile()->DisplayName(), "Ada");
         }},
        {"cloud-save download", [this] { EXPECT_EQ(Await(Auth().DownloadSaveData<Save>())->level, 14); }},
        {"user data", [this] { Await(Auth().UploadData("notes", "x")); }},
        {"title data", [this] { EXPECT_NE(Await(Get<Playfab::PlayfabAuthManager>().GetTitleData("game_meta")), ""); }},
        {"social link", [this] { EXPECT_NE(Await(Social().LinkAccount()), nullptr); }},
        // Of the account that the row before linked.
        {"social unlink",
         [this] {
             Await(Social().UnlinkAccount());
             EXPECT_FALSE(Social().IsLinked());
         }},
    };
    Boot();
    Scores().current["distance"] = 12;
    Await(Get<ICloudLeaderboards>().ForcePostAllScores());
    Save save;
    save.level = 14;
    Await(Auth().UploadSaveData(save));
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // The backend keeps its data through the restart, so a row finds the score, the save and
        // the link of earlier steps, but starts with a new session of its own.
        Restart();
        AddAssets();
        Boot();
        clock->Advance(kDay);
        Traffic().ForgetCalls();
        call();
        // The start's login was cleared from the record, so this one is the renewal, and the call
        // needed no second.
        EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);
        EXPECT_TRUE(Auth().Connected().Value());
    }
}

}  // namespace
