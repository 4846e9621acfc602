/*
 * Runs the app with a simulated backend and checks what a player sees in the leaderboard window.
 * The constructor adds two rivals, and Open starts the app, names the player Ada, posts her scores
 * and shows the window. The tests then tap, scroll, log in as someone else or delay replies, and
 * let time pass with Seconds before they look. Traffic serves both to inject late replies and to
 * count the calls made.
 */
#include <fmt/format.h>

#include "support/SocialGameTest.h"
#include "support/User.h"
#include "ui/leaderboards/LeaderboardWindow.h"

namespace {

using namespace Testing::SocialGame;
using namespace VantorFramework::Utils::UI;
using Sandbox::Fault;
using testing::ElementsAre;
using Testing::User;

// The rivals' two numbers are distance and coins. With Ada's 10 and 2, the distance tab reads
// Bram, Eve, Ada and the coins tab reads Eve, Ada, Bram, so the tabs cannot be mistaken for each
// other.
struct LeaderboardWindowTest : Testing::SocialGameTest {
    LeaderboardWindowTest() {
        ListWindowsManager();
        AddRival(web, "Bram", 30, 1, "token-bram");
        AddRival(web, "<b>Eve", 20, 3);
    }

    User user{*this};
    Ref<LeaderboardWindow> window;

    // A fault has to be injected, and the list of modules changed, before this call, because the
    // window is already loading when it returns. The scores are posted before the window opens, so
    // Ada has a row of her own.
    void Open() {
        Boot();
        Await(Auth().SetDisplayName("Ada"));
        Scores().current = {{"distance", 10}, {"coins", 2}};
        Await(Get<ICloudLeaderboards>().ForcePostAllScores());
        Seconds(1);
        window = App().WindowsManager()->Show<LeaderboardWindow, decltype(Boards())>(Boards());
        Seconds(1);
    }

    void TapTab(int index) { user.Tap(*window->toolbar->Owner().GetComponentsInChildren<ToolbarButton>().at(index)); }

    /// Those in sight, from the top.
    std::vector<std::string> Rows() const {
        // Row objects are reused in no fixed order, so they are sorted by where they lie. Heights
        // are negated because the map runs upwards and the top row has the largest y.
        std::map<float, std::string> byHeight;
        for (const auto& row : window->elements->GetActiveElements<LeaderboardEntryView>()) {
            if (User::Sees(*row))
                byHeight[-User::CenterOf(*row).y] = row->position->GetText() + " " + row->displayName->GetText();
        }
        std::vector<std::string> rows;
        for (const auto& [height, text] : byHeight) rows.push_back(text);
        return rows;
    }
};

/// After a login as someone else the leaderboards hold nothing of the player before, and the open window shows the
/// new player's own row.
TEST_F(LeaderboardWindowTest, TheOwnRowIsThatOfWhoeverIsLoggedIn) {
    Open();
    const auto ownRow = [&] {
        const auto& row = *window->playerEntry;
        return User::Sees(row) ? row.displayName->GetText() + " " + row.score->GetText() : std::string();
    };
    ASSERT_EQ(ownRow(), "Ada 10");
    // The rows of a tab not on show: the friends of the player before, and that player's own row.
    const auto hidden = Boards().at(1);
    Await(hidden->FetchEntries(true));
    ASSERT_TRUE(hidden->EntriesInSync() && hidden->GetPlayerEntry());

    SignIn().token = "token-bram";
    EXPECT_EQ(Await(Social().Login()), CloudActionResult::Success);
    EXPECT_TRUE(hidden->GetPlayers().empty() && !hidden->EntriesInSync());
    Await(hidden->FetchEntries(false));
    EXPECT_TRUE(hidden->EntriesInSync() && !hidden->GetPlayers().empty()) << "kept for the player who asked";
    // Ada's entry is gone after the login, and fetching the ranking does not bring one for Bram.
    // It takes the separate request below.
    EXPECT_EQ(hidden->GetPlayerEntry(), nullptr);
    Seconds(1);
    EXPECT_EQ(ownRow(), "Bram 30");
    EXPECT_EQ(Await(hidden->FetchPlayerEntry())->DisplayName, "Bram");

    Auth().Logout();
    Seconds(1);
    EXPECT_EQ(ownRow(), "");
}

TEST_F(LeaderboardWindowTest, ALateReplyForAnotherTabIsKeptButNotShown) {
    // Only the first reply is late, by four seconds. Open waits one second after showing the
    // window, so the loading panel is still up, and the coins tab gets its reply before the
    // distance tab does.
    Traffic().Inject("GetLeaderboard", Fault::Delay(4), 1);
    Open();
    EXPECT_TRUE(User::Sees(window->loadingPanel));
    TapTab(1);
    Seconds(5);
    EXPECT_THAT(Rows(), ElementsAre("1 <b>Eve", "2 Ada", "3 Bram"));
    EXPECT_EQ(window->playerEntry->position->GetText(), "2");

    // No time passes after this tap, so the rows must come from the late reply that was kept. The
    // count of two calls confirms it.
    TapTab(0);
    EXPECT_THAT(Rows(), ElementsAre("1 Bram", "2 <b>Eve", "3 Ada"));
    EXPECT_EQ(window->playerEntry->position->GetText(), "3");
    EXPECT_EQ(Traffic().Count("GetLeaderboard"), 2);
    // With plain style, a name such as "<b>Eve" is shown as typed and not read as markup.
    EXPECT_TRUE(window->playerEntry->displayName->Style().plain);
}

TEST_F(LeaderboardWindowTest, TheFriendsRankingLinksTheAccountFirstAndOutlastsTheShow) {
    Open();
    user.Tap(window->friendsOnlyLeaderboardButton);
    Seconds(1);
    // Eve, who was added without a token, does not appear among the friends.
    EXPECT_THAT(Rows(), ElementsAre("1 Bram", "2 Ada"));

    user.PressBack();
    Seconds(1);
    window->Show(Boards());
    Seconds(1);
    TapTab(1);
    // Opening the window again keeps the friends ranking. By coins Ada leads with 2 to 1.
    EXPECT_THAT(Rows(), ElementsAre("1 Ada", "2 Bram"));

    Traffic().ForgetCalls();
    user.Tap(window->globalLeaderboardsButton);
    Seconds(1);
    EXPECT_EQ(Rows().size(), 3u);
    // Going back to the global ranking fetches leaderboards and does nothing else, such as another
    // login.
    EXPECT_THAT(Traffic().Names(), ElementsAre("GetLeaderboard", "GetLeaderboard"));
}

TEST_F(LeaderboardWindowTest, ALateReplyOfTheOtherRankingDoesNotReplaceTheChosenOne) {
    // The delayed reply belongs to the global ranking and arrives when the friends are already on
    // show.
    Traffic().Inject("GetLeaderboard", Fault::Delay(4), 1);
    Open();
    user.Tap(window->friendsOnlyLeaderboardButton);
    Seconds(5);
    EXPECT_THAT(Rows(), ElementsAre("1 Bram", "2 Ada"));
}

TEST_F(LeaderboardWindowTest, AHundredRowsScrollThroughAFewObjects) {
    // The scores run from 499 down to 395, all above Bram's 30. With 105 rivals, Bram and Eve
    // ahead, Ada is 108th, while the list itself ends at 100.
    for (int rank = 1; rank <= 105; ++rank) AddRival(web, fmt::format("Rival {}", rank), 500 - rank, 0);
    Open();
    user.Scroll(window->elements, 500);
    Seconds(2);
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows().back(), "100 Rival 100");
    EXPECT_LT(window->elements->ActiveElementsCount(), 12);
    EXPECT_EQ(window->playerEntry->position->GetText(), "108");
}

TEST_F(LeaderboardWindowTest, ARowShowsThePictureOfItsPresentPlayerOrTheStandIn) {
    Open();
    LeaderboardEntryView& row = *window->playerEntry;
    // Gives the row a new player whose picture is still loading and returns the promise, so that
    // the test decides when and how each download ends.
    const auto showPlayer = [&] {
        const auto download = Promise<std::shared_ptr<Texture>>::Create();
        const auto entry = std::make_shared<LeaderboardPlayerEntry>();
        entry->Avatar = download;
        row.SetUp(entry);
        return download;
    };
    const auto earlier = showPlayer();
    showPlayer().Reject(Error("Not found"));
    earlier.Resolve(Resources::Load<Texture>("Icons/star"));
    EXPECT_TRUE(row.avatar->image->Enabled());
    EXPECT_EQ(row.avatar->image->texture, row.avatar->fallbackTexture);
}

TEST_F(LeaderboardWindowTest, WithoutASocialLoginOrALeaderboardItIsEmptyAndCloses) {
    // Has to happen before Open, which boots the app from this list.
    std::erase_if(
        listed, [](const ModuleLink& link) { return link.InterfaceType() == &TypeOf<IFacebookCloudAuthentication>(); });
    Open();
    user.PressBack();
    Seconds(1);
    window->Show({});
    Seconds(1);
    EXPECT_TRUE(window->IsShown() && Rows().empty());
    EXPECT_FALSE(User::Sees(window->friendsOnlyLeaderboardButton) || User::Sees(window->loadingPanel) ||
                 User::Sees(window->playerEntry));
    user.PressBack();
    Seconds(1);
    EXPECT_FALSE(window->IsShown());
}

}  // namespace
