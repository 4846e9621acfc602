/*
 * Plays through the account window against the sandbox backend: linking, logging out and in,
 * renaming, taking over a cloud save, and returning after the session has expired. SetUp boots the
 * app and opens the window, and the helpers tap, wait a second and check. Saves that the window
 * hands over arrive in syncedLevels, so a test can tell a save that was merely shown from one that
 * was accepted.
 */
#include "content/cloud/AccountButtons.h"
#include "core/services/device/IServerTime.h"
#include "support/SocialGameTest.h"
#include "support/User.h"
#include "ui/cloud/CloudManagerWindow.h"
#include "ui/cloud/SyncCloudSaveWindowPopUp.h"
#include "ui/leaderboards/LeaderboardWindow.h"
#include "ui/popups/EnterTextWindow.h"
#include "ui/popups/PopUpWindow.h"

namespace {

using namespace Testing::SocialGame;
using namespace VantorFramework::Utils::UI;
using Sandbox::Fault;
using Testing::User;

struct AccountWindowTest : Testing::SocialGameTest {
    User user{*this};
    Ref<CloudManagerWindow> window;
    // The level of each save handed over by the window; empty means that the player's progress was
    // left alone.
    std::vector<int> syncedLevels;

    void SetUp() override {
        ListWindowsManager();
        Boot();
        Open();
    }

    // Can be called again in one test, and must be after a Restart, since `window` then still
    // refers to the run that has ended.
    void Open() {
        // The cast to a reference throws std::bad_cast if the window ever delivers a save of
        // another type.
        const auto onSync = [this](const auto& save) { syncedLevels.push_back(dynamic_cast<Save&>(*save).level); };
        window = App().WindowsManager()->Show<CloudManagerWindow, CloudManagerArgs>(
            {Auth(), Social(), &TypeOf<Save>(), onSync});
        Seconds(1);
    }

    void TapAndWait(User::Target target) {
        // A failed ASSERT leaves only this helper: the tap is skipped and the test goes on with
        // its next line.
        ASSERT_TRUE(User::CanTap(target));
        user.Tap(target);
        Seconds(1);
    }

    // Checks the message, closes it with Back, and makes sure that the account window is still
    // there and not stuck behind its loading panel.
    void Dismiss(std::string_view text) {
        EXPECT_TRUE(User::SeesText(text)) << text;
        user.PressBack();
        Seconds(1);
        EXPECT_TRUE(window->IsShown() && !User::Sees(window->loadingPanel));
    }
};

TEST_F(AccountWindowTest, ThePlayerLinksLogsOutAndComesBackThroughTheSocialAccount) {
    EXPECT_TRUE(User::SeesText("Online") && !User::Sees(window->connectButton) && !User::Sees(window->loginPanel));
    TapAndWait(window->linkFacebookButton);
    EXPECT_TRUE(User::SeesText("Unlink") && User::SeesText("Ada Quill"));

    TapAndWait(window->logoutButton);
    EXPECT_FALSE(User::Sees(window->profilePanel));
    // A plain tap without the wait: SignIn answers a frame after it is asked, so a second later
    // the loading panel would be gone again.
    user.Tap(window->loginToFacebookButton);
    EXPECT_TRUE(User::Sees(window->loadingPanel) && !User::Sees(window->playNowButton));
    Seconds(1);
    EXPECT_TRUE(Auth().LoggedIn() && !window->IsShown());

    Open();
    // The account is linked by now, so the same button unlinks it.
    TapAndWait(window->linkFacebookButton);
    EXPECT_FALSE(Social().IsLinked() || User::SeesText("Ada Quill"));
}

TEST_F(AccountWindowTest, EveryActionThatFailsSaysSoAndLeavesTheWindowUsable) {
    // An empty token makes SignIn resolve with "Cancelled", which is how the player backs out.
    SignIn().token = "";
    TapAndWait(window->linkFacebookButton);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    Dismiss("Something went wrong");
    EXPECT_TRUE(User::SeesText("Link"));

    // This player has uploaded no save, so there is nothing to download.
    TapAndWait(window->downloadCloudSaveButton);
    Dismiss("Something went wrong");

    TapAndWait(window->logoutButton);
    // The sign-in itself works now, but the link was cancelled above, so no player belongs to this
    // social account.
    SignIn().token = "token-ada";
    TapAndWait(window->loginToFacebookButton);
    Dismiss("No account");
    // Play now goes on into the game as a guest, whatever the login gives.
    for (const Fault& fault : {Fault::Data(R"({"SessionTicket":"no payload"})"), Fault::Unavailable()}) {
        // The count of 1 limits the fault to this one login. One reply arrives without the
        // expected data and the other is an outage; both must close the window with nobody logged
        // in, after which Open prepares the next round.
        Traffic().Inject("LoginWithCustomID", fault, 1);
        TapAndWait(window->playNowButton);
        EXPECT_FALSE(window->IsShown() || Auth().LoggedIn());
        Open();
    }
}

TEST_F(AccountWindowTest, TheOpenWindowFollowsWhoeverLogsInOrOutElsewhere) {
    Await(Auth().SetDisplayName("Ada"));
    Save save;
    save.level = 14;
    Await(Auth().UploadSaveData(save));
    // AddRival links this token to Bram, so a later login with it switches to his account instead
    // of failing.
    AddRival(web, "Bram", 5, 1, "token-bram");
    TapAndWait(window->downloadCloudSaveButton);
    ASSERT_TRUE(User::SeesText("Level"));

    SignIn().token = "token-bram";
    // Logs in past the window, which has to notice the change of player by itself, with Ada's save
    // still on show.
    EXPECT_EQ(Await(Social().Login()), CloudActionResult::Success);
    Seconds(1);
    EXPECT_FALSE(WindowOf<SyncCloudSaveWindowPopUp>().IsShown()) << "the save on show was the last player's";
    EXPECT_TRUE(User::SeesText("Bram") && !User::SeesText("Ada"));

    Auth().Logout();
    Seconds(1);
    EXPECT_TRUE(User::Sees(window->loginPanel) && !User::SeesText("Bram"));
    // Closing the save because the player changed must not count as accepting it.
    EXPECT_TRUE(syncedLevels.empty());
}

TEST_F(AccountWindowTest, RenamingNeedsAConnectionToTheEnd) {
    auto& entry = WindowOf<EnterTextWindow>();
    const auto enter = [&](const char* text) {
        user.Tap(entry.textField);
        user.Type(text);
        TapAndWait(entry.confirmButton);
    };
    TapAndWait(window->changeNameButton);
    enter("<b>Ada Quillfeather");
    // The name is cut to 12 characters: 3 for the tag, 4 for "Ada" and its space, 5 for "Quill".
    // The tag stays in as plain characters, in the profile and in the window alike.
    EXPECT_EQ(Auth().Profile()->DisplayName(), "<b>Ada Quill");
    EXPECT_EQ(window->profileNameText->GetText(), "<b>Ada Quill");

    TapAndWait(window->changeNameButton);
    // The connection goes while the entry window is open, so it is the confirmation that fails.
    // With the connection still lost, the next tap on the button must not even open the entry.
    Auth().NotifyAboutDisconnect();
    enter("");
    Dismiss("Something went wrong");
    TapAndWait(window->changeNameButton);
    EXPECT_FALSE(entry.IsShown());
}

TEST_F(AccountWindowTest, ACloudSaveIsDescribedAndTakenOverOnlyWhenThePlayerSaysSo) {
    Save save;
    save.level = 14;
    // 90 minutes before the server's time, which the window gives in hours, as "Saved 1 h".
    save.savedAt = App().ServerTime()->Now().Value() - 90 * 60;
    Await(Auth().UploadSaveData(save));

    TapAndWait(window->downloadCloudSaveButton);
    // Save describes its coins as level * 150, so level 14 gives 2100.
    EXPECT_TRUE(User::SeesText("Saved 1 h") && User::SeesText("2100"));
    // Leaving with Back declines the save, so nothing may reach syncedLevels.
    Dismiss("Level");
    EXPECT_TRUE(syncedLevels.empty());

    // The smallest 64-bit value is the extreme case for an age, as taking it from a positive time
    // overflows. The save must still be offered and taken over.
    save.savedAt = std::numeric_limits<std::int64_t>::min();
    Await(Auth().UploadSaveData(save));
    TapAndWait(window->downloadCloudSaveButton);
    TapAndWait(WindowOf<SyncCloudSaveWindowPopUp>().syncCloudSaveButton);
    EXPECT_THAT(syncedLevels, testing::ElementsAre(14));
}

/// The backend ends a session after a day; the first window that the game opens then logs in again on its own.
TEST_F(AccountWindowTest, AfterADayAwayTheFirstWindowOpenedWorksAsAfterAFreshStart) {
    // Each act has to open its first window itself, because it runs in a fresh app whose session
    // has just expired.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"leaderboard rows",
         [this] {
             const auto board = App().WindowsManager()->Show<LeaderboardWindow, decltype(Boards())>(Boards());
             Seconds(2);
             EXPECT_FALSE(User::Sees(board->loadingPanel));
             EXPECT_FALSE(board->elements->GetActiveElements<LeaderboardEntryView>().empty());
         }},
        {"rename",
         [this] {
             Open();
             auto& entry = WindowOf<EnterTextWindow>();
             TapAndWait(window->changeNameButton);
             user.Tap(entry.textField);
             user.Type("Ada");
             TapAndWait(entry.confirmButton);
             EXPECT_EQ(Auth().Profile()->DisplayName(), "Ada");
             EXPECT_EQ(window->profileNameText->GetText(), "Ada");
         }},
        {"cloud-save download",
         [this] {
             Open();
             TapAndWait(window->downloadCloudSaveButton);
             EXPECT_FALSE(User::SeesText("Something went wrong"));
             // The caption "Level" comes from the description of the save, so seeing it proves
             // that the download went through.
             Dismiss("Level");
         }},
    };
    // Uploaded once, ahead of the loop: the save and the scores live in the backend and outlast
    // the restarts.
    Save save;
    save.level = 14;
    Await(Auth().UploadSaveData(save));
    Scores().current = {{"distance", 10}, {"coins", 2}};
    Await(Get<ICloudLeaderboards>().ForcePostAllScores());
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        Restart();
        // The assets belong to the run that Restart has ended, so they are registered again, and
        // before Boot, as in the fixture's constructor.
        AddAssets();
        Boot();
        // Moves the clock without running a frame, so the app has no chance to renew its session
        // before the window opens.
        clock->Advance(24 * 3600);
        // Drops the login made by the boot, so the 1 expected below is the renewal alone: 0 would
        // mean that none was tried, 2 that it was done twice.
        Traffic().ForgetCalls();
        act();
        EXPECT_EQ(Traffic().Count("LoginWithCustomID"), 1);
    }
}

TEST_F(AccountWindowTest, TheSignInButtonFollowsTheSocialSession) {
    auto& button = Content::AddFacebookLoginButton(*window, Content::Style::Sized(700, 140));
    Frames();
    TapAndWait(button);
    EXPECT_TRUE(SignIn().Profile() && button.statusCheckmark->ActiveSelf());
    EXPECT_EQ(button.nameText->GetText(), "Ada Quill");
    TapAndWait(button);
    EXPECT_FALSE(SignIn().Profile() || button.statusCheckmark->ActiveSelf());
    // Logs in without touching the button, which must follow the session and not just its own
    // taps.
    Await(SignIn().Login());
    EXPECT_EQ(button.statusText->GetText(), "Log out");
}

}  // namespace
