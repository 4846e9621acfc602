/*
 * Checks what the player is offered when the connection, the social login or the build itself
 * falls short. Faults and title data are set in the sandbox, the app boots on them, and the
 * results are read from the screen and from the addresses that the phone was asked to open. The
 * reconnect panel and the rewards button stand on canvases made by the tests, outside the window
 * manager.
 */
#include "content/cloud/ConnectionPanelTemplate.h"
#include "content/style/Controls.h"
#include "core/security/SecurityUtil.h"
#include "engine/canvas/Canvas.h"
#include "support/BackendAppTest.h"
#include "support/User.h"
#include "ui/cloud/AppRedirectWindow.h"
#include "ui/cloud/CloudAuthButton.h"
#include "ui/cloud/CloudManagerWindow.h"
#include "ui/popups/PopUpWindow.h"

namespace {

using namespace VantorFramework;
using namespace VantorFramework::Utils::UI;
using Content::Style::Sized;
using Sandbox::Fault;
using testing::ElementsAre;
using Testing::User;

struct ConnectionTest : Testing::BackendAppTest {
    ConnectionTest() { ListWindowsManager(); }

    User user{*this};
};

TEST_F(ConnectionTest, ThePanelOffersToReconnectAgainHoweverALoginEnds) {
    // Offline during the boot, so the app comes up without a login. The traffic is healed right
    // after, which leaves the injected faults to decide how each attempt ends.
    Traffic().SetOffline(true);
    ConnectionPanel& panel = Content::AddConnectionPanel(Canvas::Create("Screen"), Sized(820, 120));
    Boot();
    Traffic().Heal();
    const auto offersRetry = [&] { return User::CanTap(panel.reconnectButton) && User::SeesText("Connection lost"); };
    Frames();

    for (const Fault& fault :
         {Fault::Unavailable(), Fault::Data(R"({"SessionTicket":"no payload"})"), Fault::Silence()}) {
        // Silence never answers, so that round ends only by a time-out, which the 5.2 seconds
        // below leave room for. The other two faults do get a reply.
        Traffic().Inject("LoginWithCustomID", fault, 1);
        ASSERT_TRUE(offersRetry());
        user.Tap(panel.reconnectButton);
        EXPECT_TRUE(RunUntil([&] { return User::Sees(panel.connectingIcon) && User::SeesText("Connecting"); }, 0.2));
        EXPECT_TRUE(RunUntil(offersRetry, 5.2));
    }
    Seconds(15);

    Traffic().Inject("LoginWithCustomID", Fault::Unavailable(), 1);
    // This login doesn't come from the panel, which must show its progress and its failure all the
    // same.
    Auth().Login();
    // Waits for the offer to go first. RunUntil tests its condition before any frame, so the next
    // line alone could pass on the old state.
    EXPECT_TRUE(RunUntil([&] { return !offersRetry(); }, 0.2));
    EXPECT_TRUE(RunUntil(offersRetry, 1));

    user.Tap(panel.reconnectButton);
    Seconds(1);
    EXPECT_FALSE(User::Sees(panel.statusText));
    Auth().NotifyAboutDisconnect();
    Frames();
    EXPECT_TRUE(offersRetry());
}

TEST_F(ConnectionTest, WithoutASocialLoginTheAccountWindowOffersNoLinkAndStaysPut) {
    Boot();
    auto& window = WindowOf<CloudManagerWindow>();
    // Shown twice, to catch anything that the first showing leaves behind in the window.
    for (int show = 0; show < 2; ++show) {
        window.Hide();
        Seconds(1);
        window.Show({.Manager = Auth()});
        Seconds(1);
        EXPECT_TRUE(User::Sees(window.logoutButton) && !User::Sees(window.linkFacebookButton));
    }
    user.Tap(window.logoutButton);
    // There is no social login to turn to, so this tap must leave the player on the login panel
    // with Play now in reach.
    user.Tap(window.loginToFacebookButton);
    EXPECT_TRUE(User::CanTap(window.playNowButton));
}

TEST_F(ConnectionTest, ARetiredBuildIsHeldAtTheWayToItsSuccessorsStorePage) {
    // The minimum version retires the running build. The id holds characters with a meaning in a
    // query, so the test sees them escaped: & as %26, = as %3D, the space as + and # as %23.
    web.Backend().SetTitleData("game_meta", R"({"bundleId":"com.next&x=1 #","minVersion":1000})");
    Boot();
    Seconds(1);
    // Neither Back nor the trip to the store may close this window, as the build must not be
    // played any further.
    user.PressBack();
    user.Tap(WindowOf<AppRedirectWindow>().openStoreButton);
    Seconds(1);
    EXPECT_TRUE(WindowOf<AppRedirectWindow>().IsShown());
    EXPECT_THAT(Phone().openedUrls,
                ElementsAre(Phone().StoreAddress() + "/store/apps/details?id=com.next%26x%3D1+%23"));
}

TEST_F(ConnectionTest, TheRewardsPageOpensAfterAQuestionAndKnowsALoggedInPlayer) {
    Traffic().SetOffline(true);
    Boot();
    auto& button = Content::Style::AddTapArea(Canvas::Create("Screen"), Sized(200, 200));
    button.Owner().AddComponent<CloudAuthButton>();
    int opened = 0;
    Auth().OnUserOpenedWebInterface.Add([&] { ++opened; });
    // One round with the question: tap the button, see that the popup names the site, then give
    // the chosen answer.
    const auto answer = [&](const Ref<Button>& choice) {
        Frames();
        user.Tap(button);
        Seconds(1);
        EXPECT_TRUE(User::SeesText("sandbox.invalid"));
        user.Tap(choice);
        Seconds(1);
    };

    auto& question = WindowOf<PopUpWindow>();
    // Cancelling opens nothing, so three rounds give two addresses and two events. The first comes
    // from a guest, the second after the login and so with the player's id.
    answer(question.cancelButton);
    answer(question.okayButton);
    Traffic().Heal();
    Await(Auth().Login());
    answer(question.okayButton);

    // The id goes into the address in encrypted form, so the expected text is built with the same
    // function.
    const std::string id = Core::SecurityUtil::Encrypt(Auth().LoggedInCustomId());
    EXPECT_THAT(Phone().openedUrls,
                ElementsAre("https://sandbox.invalid/?platform=android",
                            "https://sandbox.invalid/user?id=" + id + "&titleId=SANDBOX&platform=android"));
    EXPECT_EQ(opened, 2);
}

}  // namespace
