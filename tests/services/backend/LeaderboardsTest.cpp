/*
 * These tests check when scores are posted to a simulated backend and which rows its leaderboards
 * return. Scores() supplies the current values, Seconds() lets the posting run, and Boards() holds
 * the leaderboards with their rows and the player's entry. Boards() is emptied by a logout, so a
 * board has to be looked up again for each session.
 */
#include <fmt/format.h>

#include "engine/runtime/Time.h"
#include "support/SocialGameTest.h"

namespace {

using namespace Testing::SocialGame;
using Sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kPost[] = "UpdatePlayerStatistics";

struct LeaderboardsTest : Testing::SocialGameTest {
    // Turns each row into text such as "3 Bram 999 pictured", where the last word appears only if
    // the row has an avatar.
    std::vector<std::string> Rows(bool friendsOnly) {
        std::vector<std::string> rows;
        for (const auto& row : Await(Boards()[0]->FetchEntries(friendsOnly))) {
            rows.push_back(fmt::format("{} {} {}{}", row->Position, row->DisplayName, row->Score.Value().ToString(),
                                       row->Avatar ? " pictured" : ""));
        }
        return rows;
    }

    // Clears the record first, so the count covers just this stretch of time.
    int PostsIn(double seconds) {
        Traffic().ForgetCalls();
        Seconds(seconds);
        return Traffic().Count(kPost);
    }
};

TEST_F(LeaderboardsTest, AScoreIsPostedOnceBothTimeHasPassedAndItHasChanged) {
    Boot();
    Scores().current["distance"] = 42;
    EXPECT_EQ(PostsIn(58), 0);
    EXPECT_EQ(PostsIn(3), 1) << "The coins are still 0, which is no change";
    EXPECT_EQ(Boards()[0]->GetPlayerEntry()->Score, 42);

    Scores().current["distance"] = 43;
    // The new score 43 is held back by one condition after another: stopped game time, canPost and
    // the lost connection.
    Time::SetScale(0);
    EXPECT_EQ(PostsIn(61), 0);
    Time::SetScale(1);
    Scores().canPost = false;
    EXPECT_EQ(PostsIn(61), 0);
    Scores().canPost = true;
    Auth().NotifyAboutDisconnect();
    EXPECT_EQ(PostsIn(1), 0);

    Traffic().Inject(kPost, Fault::Unavailable(), 1);
    Auth().Login();
    // A failed post is not repeated for an unchanged score, however long the wait. The change to
    // 44 then goes out almost at once, as the required time has long passed.
    EXPECT_EQ(PostsIn(125), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("PLAYFAB: Score post failed: ")));
    Scores().current["distance"] = 44;
    EXPECT_EQ(PostsIn(0.1), 1);
}

TEST_F(LeaderboardsTest, RowsComeBackInOrderWithThreeDigitsOfTheirScores) {
    AddRival(web, "Bram", 999, 0, "token-bram");
    AddRival(web, "Stranger", 3500, 0);
    Boot();
    Await(Auth().SetDisplayName("Ada"));
    Scores().current["distance"] = 12345;
    Await(Get<ICloudLeaderboards>().ForcePostAllScores());
    Seconds(1);

    // The raw 3500 comes back as 500000, which is 500 followed by three zeros, and 12345 keeps its
    // first three digits as 12300.
    EXPECT_THAT(Rows(false), ElementsAre("1 Stranger 500000", "2 Ada 12300", "3 Bram 999 pictured"));
    EXPECT_THAT(Traffic().Calls("GetLeaderboard").at(0).body, HasSubstr(R"("MaxResultsCount":100,"Version":0)"));
    Await(Social().LinkAccount());
    // Positions are counted among friends here, so Bram moves from 3 to 2.
    EXPECT_THAT(Rows(true), ElementsAre("1 Ada 12300 pictured", "2 Bram 999 pictured"));
    EXPECT_THAT(Rows(false).at(0), "1 Stranger 500000") << "A reused row keeps nobody's picture";

    EXPECT_TRUE(Boards()[0]->EntriesInSync());
    EXPECT_EQ(Await(Boards()[0]->FetchPlayerEntry())->Position, 2);
    EXPECT_FALSE(Boards()[0]->EntriesInSync());
}

TEST_F(LeaderboardsTest, FailuresRejectAndKeepTheRowsAndADroppedLeaderboardStillSettles) {
    Boot();
    Scores().current["distance"] = 7;
    Await(Boards()[0]->PostScore());
    Rows(false);

    Traffic().Inject("GetLeaderboardAroundPlayer", Fault::Data("{}"), 1);
    EXPECT_NE(AwaitError(Boards()[0]->PostScore()), "");
    Traffic().SetOffline(true);
    EXPECT_NE(AwaitError(Boards()[0]->FetchEntries(false)), "");
    EXPECT_EQ(AwaitError(Get<ICloudLeaderboards>().ForcePostAllScores()), "ServiceUnavailable");
    Seconds(1);
    // One error for each of the three calls that failed above.
    EXPECT_EQ(log.TakeErrors().size(), 3u);
    EXPECT_EQ(Boards()[0]->GetPlayerEntry()->Score, 7);
    EXPECT_EQ(Boards()[0]->GetPlayers().size(), 1u);

    Traffic().Heal();
    const auto fetch = Boards()[0]->FetchEntries(false);
    // The fetch is still under way when the logout drops its leaderboard; its promise must settle
    // all the same.
    Auth().Logout();
    EXPECT_TRUE(Boards().empty());
    EXPECT_EQ(AwaitError(fetch), "Not logged in") << "the rows are those of a player no longer logged in";
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
