/*
 * These tests follow the device login from consent and the choice of an identifier through
 * failures, session renewal and logout, and the version check that comes after a login. They act
 * through Auth(), or through Manager() for what that interface does not offer, and check requests,
 * events and the stored "PlayfabProfile". Two states are kept apart: LoggedIn() tells that a
 * profile is held, Connected() that the session has not been lost, and either can be true without
 * the other.
 */
#include "base/json/Json.h"
#include "core/app/BootConfig.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "services/backend/login/PlayfabAuthManager.h"
#include "support/BackendAppTest.h"
#include "support/JsonPath.h"

namespace {

using namespace VantorFramework;
using namespace VantorFramework::Playfab;
using Sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kLogin[] = "LoginWithCustomID";

// The consent answer lives outside the module, so a test can replace it before the app is booted.
// By default consent is given at once and the start goes through.
struct ConsentAnswer {
    IPromise<bool> accepted = Promise<bool>::Resolved(true);
};

struct ScriptedConsent final : Module, IPrivacyPolicyProvider {
    // Reporting no compliance makes the start ask Comply(), whose promise the test controls.
    bool IsInCompliance() const override { return false; }
    IPromise<bool> Comply() override { return RunState<ConsentAnswer>().accepted; }
    DESCRIBE(ScriptedConsent, (Module, IPrivacyPolicyProvider))
};

struct LoginTest : Testing::BackendAppTest {
    // The consent module has to be listed before a test calls Boot().
    LoginTest() { List<IPrivacyPolicyProvider, ScriptedConsent>(); }

    // Gives the loaded resource itself, since settings changed on a copy would not reach the app.
    static PlayfabConfig& Config() { return *Resources::Load<PlayfabConfig>("Configs/PlayfabConfig"); }
    static PlayfabAuthManager& Manager() { return Get<PlayfabAuthManager>(); }
};

TEST_F(LoginTest, AFirstStartMakesAnAccountAndKeepsItsSecretsOutOfTheLogAndTheStore) {
    Config().enableDebugLog = true;
    Boot();
    Frames(2);
    const std::string id = Phone().AdvertisingId();
    EXPECT_TRUE(Auth().Connected().Value());
    EXPECT_EQ(Auth().LoggedInCustomId(), id);
    EXPECT_EQ(Auth().Profile()->Id(), web.Player());
    EXPECT_EQ(Testing::ValueAt<std::string>(Preferences::GetString("PlayfabProfile"), "info/PlayerProfile/PlayerId"),
              web.Player());
    // The identifier may be logged only as its last four characters after dots. The next check
    // looks for the last five, which would turn up if more of it were written anywhere.
    EXPECT_EQ(log.Count("'..." + id.substr(id.size() - 4) + "'"), 2);
    EXPECT_EQ(log.Count(id.substr(id.size() - 5)) + log.Count("Ticket"), 0);

    Traffic().ForgetCalls();
    // The session is still good, so Login() succeeds without sending a request.
    EXPECT_EQ(Await(Auth().Login()), CloudActionResult::Success);
    EXPECT_EQ(Traffic().Count(kLogin), 0);
}

TEST_F(LoginTest, NothingIsSentBeforeConsentAndARefusalQuits) {
    const auto answer = Promise<bool>::Create();
    RunState<ConsentAnswer>().accepted = answer;
    // Boot() would wait for a start that cannot finish here, so the start is only begun and its
    // promise kept.
    const auto boot = BeginBoot();
    Seconds(6);
    answer.Resolve(false);
    Frames();
    EXPECT_TRUE(Application::HasQuit() && boot.IsPending());
    EXPECT_EQ(Traffic().Count(kLogin), 0);
}

TEST_F(LoginTest, TheDevicesIdentifierStandsInForAnAdvertisingOneThatIsRefusedOrNeverComes) {
    Phone().faults.advertisingIdError = "Turned off";
    Boot();
    EXPECT_EQ(Auth().LoggedInCustomId(), Phone().UniqueIdentifier());

    Phone().faults = {.advertisingIdSilent = true};
    const auto id = Manager().GetAdvertisingId();
    // The wait for the advertising identifier lasts about five seconds: still open after 4.9,
    // replaced by the device's own identifier within the next 0.3.
    Seconds(4.9);
    EXPECT_TRUE(id.IsPending());
    EXPECT_EQ(Await(id, 0.3), Phone().UniqueIdentifier());

    // In the editor the configured identifier is used at once, although the advertising one is
    // still silent.
    Phone().settings.editor = true;
    Config().debugEditorDeviceId = "desk";
    EXPECT_EQ(Await(Manager().GetAdvertisingId(), 0), "desk");
}

TEST_F(LoginTest, ALoginThatTimedOutStillCompletesWhenItsReplyArrives) {
    Traffic().SetOffline(true);
    Boot();
    Traffic().Heal();
    // Seven seconds outlast the login's own limit. The caller gets a time-out after about five,
    // and the three seconds that follow let the reply arrive.
    Traffic().Inject(kLogin, Fault::Delay(7));
    std::vector<bool> connectedWhenAnnounced;
    Auth().OnLogin.Add([&] { connectedWhenAnnounced.push_back(Auth().Connected().Value()); });

    EXPECT_EQ(Await(Auth().Login(), 5.5), CloudActionResult::Timeout);
    EXPECT_FALSE(Auth().LoggedIn());
    Seconds(3);
    EXPECT_TRUE(Auth().Connected().Value());
    // OnLogin is raised before Connected() turns true, so a listener that reads it there still
    // sees false. The single entry also shows that the login was announced once.
    EXPECT_THAT(connectedWhenAnnounced, ElementsAre(false));
    EXPECT_TRUE(Preferences::HasKey("PlayfabProfile"));
}

TEST_F(LoginTest, AStartWithoutANetworkIsPromptAndHoldsOnlyAStoredProfile) {
    Traffic().SetOffline(true);
    Boot();
    EXPECT_FALSE(Auth().LoggedIn());
    EXPECT_EQ(AwaitError(Auth().SetDisplayName("Ada")), "Not connected");

    Traffic().Heal();
    Await(Auth().Login());
    Await(Auth().SetDisplayName("Ada"));
    Reboot();
    // Less than a second may pass for the whole start, with a network here and without one below;
    // waiting out a login's time limit would take several.
    EXPECT_LT(Time::Unscaled(), 1);

    Traffic().SetOffline(true);
    Reboot();
    EXPECT_LT(Time::Unscaled(), 1);
    ASSERT_TRUE(Auth().LoggedIn());
    EXPECT_FALSE(Auth().Connected().Value());
    EXPECT_EQ(Auth().Profile()->DisplayName(), "Ada");
    EXPECT_FALSE(Auth().Profile()->Avatar());
}

TEST_F(LoginTest, AFailedLoginDisconnectsAndKeepsTheProfileWhileALogoutDoesTheReverse) {
    Boot();
    const std::pair<Fault, CloudActionResult> cases[] = {
        {Fault::Refusal(Sandbox::ApiError::AccountDeleted), CloudActionResult::AccountNotFound},
        {Fault::Refusal(Sandbox::ApiError::AccountNotFound), CloudActionResult::AccountNotFound},
        {Fault::Unavailable(), CloudActionResult::UnknownError},
        {Fault::Garbage(), CloudActionResult::UnknownError},
        {Fault::Data(R"({"SessionTicket":"t"})"), CloudActionResult::UnknownError}};
    for (const auto& [fault, result] : cases) {
        Traffic().Inject(kLogin, fault, 1);
        EXPECT_EQ(Await(Auth().LoginWithDeviceId()), result);
        // Holds after every row, so a failed login costs the connection but not the profile that
        // is already held.
        EXPECT_TRUE(Auth().LoggedIn() && !Auth().Connected().Value());
    }
    Promise<CloudActionResult> external = Promise<CloudActionResult>::Create();
    // The number is no login payload. The promise passed in must then be rejected, or its owner
    // would wait forever.
    Auth().ProcessExternalLogin(42, external);
    EXPECT_EQ(AwaitError(IPromise<CloudActionResult>(external)), "PLAYFAB: Empty payload!");

    Await(Auth().Login());
    Auth().Logout();
    EXPECT_TRUE(!Auth().LoggedIn() && Auth().Connected().Value());
    EXPECT_FALSE(Preferences::HasKey("PlayfabProfile") || Client().IsLoggedIn());
}

TEST_F(LoginTest, ThePlayerChangesWithEachLoginAsSomeoneElseOrNoneAndBeforeItIsAnnounced) {
    Traffic().SetOffline(true);
    Boot();
    Traffic().Heal();
    std::vector<std::string> events;
    const auto shown = [] { return Auth().LoggedIn() ? Auth().Profile()->Id() : std::string("nobody"); };
    Auth().OnPlayerChanged.Add([&] { events.push_back("changed to " + shown()); });
    Auth().OnLogin.Add([&] { events.push_back("login"); });
    Auth().OnLogout.Add([&] { events.push_back("logout"); });

    Await(Auth().LoginWithDeviceId());
    const std::string device = Auth().Profile()->Id();
    Await(Auth().LoginWithDeviceId());
    Auth().Logout();
    Auth().Logout();
    Await(Manager().LoginWithCustomId("another phone", true));
    const std::string other = Auth().Profile()->Id();
    // The first login turns nobody into the device's player; the second brings the same player and
    // is only announced. In the same way the first logout changes the player and the second does
    // not. Each change comes before its login or logout event.
    EXPECT_THAT(events, ElementsAre("changed to " + device, "login", "login", "changed to nobody", "logout", "logout",
                                    "changed to " + other, "login"));
}

TEST_F(LoginTest, CallersThatAskAtOnceAfterTheSessionEndsShareOneLoginOfTheSamePlayer) {
    Boot();
    const std::string player = Auth().Profile()->Id();
    clock->Advance(24 * 3600);
    Traffic().ForgetCalls();
    int attempts = 0, logins = 0;
    Auth().OnLoginAttempt.Add([&] { ++attempts; });
    Auth().OnLogin.Add([&] { ++logins; });
    std::vector<bool> connected;
    Auth().Connected().OnValueChanged.Add([&](bool value) { connected.push_back(value); });

    // This request meets the ended session, and its refusal is what drops the connection. It then
    // waits for the same login as the callers below and is sent again after it, so it still gets
    // its data.
    const IPromise<std::string> meta = Manager().GetTitleData("game_meta");
    ASSERT_TRUE(RunUntil([] { return !Auth().Connected().Value(); })) << "the refusal ends the session";
    const IPromise<CloudActionResult> login = Auth().Login();
    const IPromise<CloudActionResult> reconnect = Auth().LoginWithDeviceId();
    bool checked = false;
    Manager().CheckLogin([&] { checked = true; }, [](const ErrorPtr& error) { ADD_FAILURE() << error->Message(); });
    EXPECT_EQ(Await(login), CloudActionResult::Success);
    EXPECT_EQ(Await(reconnect), CloudActionResult::Success);
    EXPECT_TRUE(checked);
    EXPECT_NE(Await(meta), "");
    EXPECT_EQ(Traffic().Count(kLogin), 1);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(logins, 1);
    // One loss and one recovery, with no flicker from the callers that joined the login.
    EXPECT_THAT(connected, ElementsAre(false, true));
    EXPECT_EQ(Auth().Profile()->Id(), player);

    // Once it has settled, the next session that ends is renewed too.
    clock->Advance(24 * 3600);
    EXPECT_NE(Await(Manager().GetTitleData("game_meta")), "");
    EXPECT_EQ(Traffic().Count(kLogin), 2);
}

TEST_F(LoginTest, TheVersionCheckMovesTheWebSiteAndRedirectsOnlyARetiredBuild) {
    Boot();
    Seconds(1);
    BootConfig::Main()->buildNumber = 7;
    std::vector<std::string> redirects;
    Auth().OnAppRedirectionReceived.Add([&](const std::string& app) { redirects.push_back(app); });

    // With build 7, a minimum of 7 does not redirect and a minimum of 8 does. The third text has a
    // string as its minimum and is rejected as a whole, so neither its host nor its redirection
    // takes effect.
    for (const char* meta : {R"({"bundleId":"a","minVersion":7,"host":"https://moved.example"})",
                             R"({"bundleId":"b","minVersion":8,"host":""})",
                             R"({"host":"https://broken.example","bundleId":"c","minVersion":"9"})"}) {
        web.Backend().SetTitleData("game_meta", meta);
        Await(Auth().LoginWithDeviceId());
        // The check goes on after the login has settled, so it is given a second to finish.
        Seconds(1);
        EXPECT_EQ(Auth().Host(), "https://moved.example");
    }
    EXPECT_THAT(redirects, ElementsAre("b"));
    EXPECT_EQ(log.Count("Cannot read game_meta"), 1);
    EXPECT_EQ(AwaitError(Manager().GetTitleData("absent")), "Empty response");
}

TEST_F(LoginTest, ALinkedIdentifierOpensTheSameAccount) {
    Boot();
    Await(Auth().SetDisplayName("Ada"));
    Await(Manager().LinkNewCustomId("second"));
    EXPECT_EQ(Auth().LoggedInCustomId(), "second");
    // With false, an unknown identifier is reported instead of getting a new account. "second" was
    // linked above, so it opens the account named Ada.
    EXPECT_EQ(Await(Manager().LoginWithCustomId("third", false)), CloudActionResult::AccountNotFound);
    EXPECT_EQ(Await(Manager().LoginWithCustomId("second", false)), CloudActionResult::Success);
    EXPECT_EQ(Await(Manager().GetProfile(Auth().Profile()->Id())).DisplayName, "Ada");
}

}  // namespace
