/*
 * Exercises BackendClient against the sandbox backend: logins and sessions, faulty replies, player
 * data, linked accounts and leaderboards. The client answers through callbacks, which the fixture
 * turns into plain calls: each one starts the operation, runs the app until an answer comes,
 * returns the result and leaves the name of any error in a shared field. That field describes the
 * latest call only. The client acts for whoever logged in last, so the order of logins within a
 * test decides whose data is touched.
 */
#include <fmt/format.h>

#include "platform/backend/BackendClient.h"
#include "support/EngineTest.h"
#include "support/SandboxWeb.h"

namespace Platform::Backend {
namespace {

using Sandbox::Fault;
using testing::ElementsAre;

struct BackendClientTest : Testing::EngineTest {
    Testing::SandboxWeb web{clock};
    BackendClient client;
    /// The name of the last call's error; empty after a success.
    std::string error;

    BackendClientTest() {
        web.Connect();
        client.SetEndpoint("https://sandbox.invalid/");
    }

    // Starts an operation and waits for its answer. Both callbacks add to one counter, and the
    // frames after the first answer give a second one time to arrive, so an operation that answers
    // twice fails the test. After an error the result returned is a default one, and only the
    // error field tells the two apart.
    template <class Result>
    Result Await(const std::function<void(OnResult<Result>, OnError)>& start) {
        Result result;
        int answers = 0;
        error.clear();
        start([&](const Result& value) { result = value, ++answers; },
              [&](const BackendError& failure) { error = failure.CodeName(), ++answers; });
        EXPECT_TRUE(RunUntil([&] { return answers > 0; }));
        Frames();
        EXPECT_EQ(answers, 1);
        return result;
    }

    // The request type is deduced from the operation alone. type_identity_t keeps the second
    // argument out of the deduction, which is what lets tests pass a bare list in braces.
    template <class Request, class Result>
    Result Call(void (BackendClient::*operation)(const Request&, OnResult<Result>, OnError),
                const std::type_identity_t<Request>& request) {
        return Await<Result>(std::bind_front(operation, &client, request));
    }

    /// A fresh login.
    template <class Request>
    LoginResult Call(void (BackendClient::*login)(const Request&, OnResult<LoginResult>, OnError,
                                                  BackendClient::LoginKind),
                     const std::type_identity_t<Request>& request) {
        // Logins take a fourth argument that the general overload cannot match. The placeholders
        // leave the two callbacks open for Await, while the kind is fixed here.
        return Await<LoginResult>(std::bind(login, &client, request, std::placeholders::_1, std::placeholders::_2,
                                            BackendClient::LoginKind::Fresh));
    }

    // Await empties the error field before each call, so an empty string here means that this call
    // succeeded.
    template <class Request, class Result>
    std::string ErrorOf(void (BackendClient::*operation)(const Request&, OnResult<Result>, OnError),
                        const std::type_identity_t<Request>& request) {
        Call(operation, request);
        return error;
    }

    template <class Request>
    std::string ErrorOf(void (BackendClient::*login)(const Request&, OnResult<LoginResult>, OnError,
                                                     BackendClient::LoginKind),
                        const std::type_identity_t<Request>& request) {
        Call(login, request);
        return error;
    }

    // The first true lets the login create a player that does not exist yet; the last pair asks
    // for the player's details along with the login.
    LoginResult LogIn(const std::string& id) {
        return Call(&BackendClient::LoginWithCustomID, {"SANDBOX", id, true, {true, true}});
    }

    // Turns each row into text such as "0 dov 90", so position, name and score are compared in one
    // go.
    static std::vector<std::string> Rows(const LeaderboardResult& result) {
        std::vector<std::string> rows;
        for (const auto& row : result.Leaderboard)
            rows.push_back(fmt::format("{} {} {}", row.Position, row.DisplayName, row.StatValue));
        return rows;
    }
};

TEST_F(BackendClientTest, ALoginOpensASessionThatLastsUntilItIsForgotten) {
    // Without a session this call throws straight at the caller and sends nothing, as the empty
    // list of traffic below confirms.
    EXPECT_THROW(client.ExecuteCloudScript({"GetWallet"}, {}, {}), NotLoggedInError);
    EXPECT_THAT(web.Traffic().Names(), ElementsAre());

    const LoginResult first = LogIn("device");
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_EQ(first.InfoResultPayload.value().PlayerProfile.value().PlayerId, web.Player());
    // The same id finds the player made a moment ago, so nothing new is created.
    EXPECT_FALSE(LogIn("device").NewlyCreated);
    EXPECT_EQ(Call(&BackendClient::ExecuteCloudScript, {"GetWallet", {"{}"}}).FunctionResult.text,
              R"({"country":"US","rubyCredits":0,"version":0})");
    EXPECT_EQ(web.Traffic().Calls("GetWallet").at(0).argument, "{}");
    // A function that does not exist is no failed call: the error comes inside the result, not
    // through the error callback.
    EXPECT_EQ(Call(&BackendClient::ExecuteCloudScript, {"Missing"}).Error.value().Error, "CloudScriptNotFound");
    // A key that the title does not have is left out of the data and causes no error.
    EXPECT_THAT(Call(&BackendClient::GetTitleData, {{"game_meta", "missing"}}).Data,
                ElementsAre(testing::Key("game_meta")));

    client.ForgetAllCredentials();
    // Unlike the cloud script call above, this one reports the missing login through its error
    // callback instead of throwing.
    EXPECT_EQ(ErrorOf(&BackendClient::GetTitleData, {{"game_meta"}}), "NotAuthenticated");
    EXPECT_FALSE(client.SessionEnded()) << "a refusal without a ticket ends no session";

    // A login that asks for no profile is named by its player's id alone.
    const LoginResult bare = Call(&BackendClient::LoginWithCustomID, {"SANDBOX", "device", false, {}});
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(client.PlayerId(), bare.PlayFabId);
}

TEST_F(BackendClientTest, AnyReplyAtAllEndsInOneErrorAndOpensNoSession) {
    // Whatever cannot be read as a whole, valid login counts as ServiceUnavailable: no reply,
    // broken text, a good body under status 500, a number where a truth value belongs, a missing
    // ticket or an empty player id. A refusal that can be read keeps its own name, and the one
    // with code 1199 is reported by its number.
    const std::pair<Fault, const char*> cases[] = {
        {Fault::RequestLost(), "ServiceUnavailable"},
        {Fault::Silence(), "ServiceUnavailable"},
        {Fault::Unavailable(), "ServiceUnavailable"},
        {Fault::Garbage(), "ServiceUnavailable"},
        {Fault::WrongTypes(), "ServiceUnavailable"},
        {Fault::Reply(200, ""), "ServiceUnavailable"},
        {Fault::Reply(200, R"({"code":200})"), "ServiceUnavailable"},
        {Fault::Reply(500, R"({"code":200,"data":{"SessionTicket":"t"}})"), "ServiceUnavailable"},
        {Fault::Data("{}"), "ServiceUnavailable"},
        {Fault::Data(R"({"SessionTicket":"t","NewlyCreated":3})"), "ServiceUnavailable"},
        {Fault::Data(R"({"PlayFabId":"p","InfoResultPayload":{"PlayerProfile":{"PlayerId":"p"}}})"),
         "ServiceUnavailable"},
        {Fault::Data(R"({"SessionTicket":"t","InfoResultPayload":{"PlayerProfile":{"PlayerId":""}}})"),
         "ServiceUnavailable"},
        {Fault::Refusal(Sandbox::ApiError::AccountDeleted), "AccountDeleted"},
        {Fault::Reply(429, R"({"code":429,"errorCode":1199})"), "1199"},
    };
    for (const auto& [fault, expected] : cases) {
        web.Traffic().Inject("LoginWithCustomID", fault);
        LogIn("device");
        EXPECT_EQ(error, expected);
        // No case may open a session, so each one starts from the same logged-out state as the
        // first.
        EXPECT_FALSE(client.IsLoggedIn());
    }
}

/// Two renewals of one session: the one answered last would put back a ticket that the other has replaced.
TEST_F(BackendClientTest, ARenewalThatAnotherRenewalOvertookOpensNoSession) {
    LogIn("device");
    const LoginWithCustomIdRequest again{"SANDBOX", "device", false, {true, true}};
    std::vector<std::string> answers;
    const auto renew = [&](const char* name) {
        client.LoginWithCustomID(
            again, [&, name](const LoginResult&) { answers.push_back(name); },
            [&, name](const BackendError& failure) {
                // A login dropped by the client is told apart from one the backend refused by the
                // notLoggedIn flag.
                answers.push_back(fmt::format("{} {}", name, failure.notLoggedIn ? "dropped" : failure.CodeName()));
            },
            BackendClient::LoginKind::Renewal);
    };
    // The delay applies to one call only, so it holds back "slow", which is sent first, and
    // "quick" overtakes it.
    web.Traffic().Inject("LoginWithCustomID", Fault::Delay(1), 1);
    renew("slow");
    renew("quick");
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre("quick", "slow dropped"));
    const std::uint64_t session = client.SessionNumber();
    // The delayed reply may still be on its way when the renewal is reported as dropped. After
    // another second it must not have changed the session, and the next call shows that the
    // session still works.
    Seconds(1);
    EXPECT_EQ(client.SessionNumber(), session);
    EXPECT_EQ(Call(&BackendClient::GetTitleData, {{"game_meta"}}).Data.size(), 1u);
}

TEST_F(BackendClientTest, WithoutAnEndpointRequestsGoToTheTitleOnTheHostedService) {
    // Being offline keeps the request from being answered, but its address is recorded all the
    // same, and that is all this test needs.
    web.Traffic().SetOffline(true);
    client.SetEndpoint("");
    client.SetTitleId("AB12");
    LogIn("device");
    EXPECT_THAT(web.Traffic().Names(), ElementsAre("https://AB12.playfabapi.com/Client/LoginWithCustomID"));
}

TEST_F(BackendClientTest, UserDataBelongsToOnePlayerOnAllOfItsIdentifiers) {
    const std::string owner = LogIn("old phone").PlayFabId;
    EXPECT_EQ(Call(&BackendClient::UpdateUserData, {{{"save_data", "{\"a\":1}"}}, kPublicPermission}).DataVersion, 1);
    EXPECT_EQ(ErrorOf(&BackendClient::LinkCustomID, {"new phone"}), "");
    EXPECT_EQ(ErrorOf(&BackendClient::LinkAndroidDeviceID, {"android"}), "");
    EXPECT_EQ(ErrorOf(&BackendClient::LinkIOSDeviceID, {"ios"}), "");
    // This name has two characters but four bytes in UTF-8, and the accepted one below has four
    // characters. The length must therefore be counted in characters, not in bytes.
    EXPECT_EQ(ErrorOf(&BackendClient::UpdateUserTitleDisplayName, {"Жя"}), "InvalidParams");
    EXPECT_EQ(Call(&BackendClient::UpdateUserTitleDisplayName, {"Женя"}).DisplayName, "Женя");

    LogIn("stranger");
    // The stranger gets a data record that is present but empty: the owner's save under the same
    // key is not visible to other players by this call.
    EXPECT_THAT(Call(&BackendClient::GetUserData, {{"save_data"}}).Data, testing::Optional(ElementsAre()));
    EXPECT_EQ(Call(&BackendClient::GetPlayerProfile, {owner}).PlayerProfile.DisplayName, "Женя");
    // An identifier linked to one player cannot be taken over by another, even one who is logged
    // in.
    EXPECT_EQ(ErrorOf(&BackendClient::LinkCustomID, {"new phone"}), "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(ErrorOf(&BackendClient::LinkAndroidDeviceID, {"android"}), "LinkedAccountAlreadyClaimed");

    // Logging in with the linked id leads to the owner's account, and the save written from the
    // old phone is there.
    EXPECT_EQ(LogIn("new phone").PlayFabId, owner);
    EXPECT_EQ(Call(&BackendClient::GetUserData, {{"save_data"}}).Data->at("save_data").Value, "{\"a\":1}");
}

TEST_F(BackendClientTest, ASocialAccountLogsInOnlyWhileItIsLinked) {
    const LoginWithFacebookRequest asAda{"SANDBOX", "token-ada", {true, true}};
    // Unlinking takes no request, so it goes to Await directly, and the lambda hands back the name
    // of the error.
    const auto unlink = [this] {
        Await<EmptyRecord>(std::bind_front(&BackendClient::UnlinkFacebookAccount, &client));
        return error;
    };
    const std::string owner = LogIn("device").PlayFabId;
    EXPECT_EQ(ErrorOf(&BackendClient::LinkFacebookAccount, {"forged"}), "InvalidFacebookToken");
    EXPECT_EQ(ErrorOf(&BackendClient::LinkFacebookAccount, {"token-ada"}), "");
    // The account already has a Facebook link, so a second one is refused even though the new
    // token belongs to nobody else here.
    EXPECT_EQ(ErrorOf(&BackendClient::LinkFacebookAccount, {"token-bram"}), "AccountAlreadyLinked");

    LogIn("other device");
    EXPECT_EQ(ErrorOf(&BackendClient::LinkFacebookAccount, {"token-ada"}), "LinkedAccountAlreadyClaimed");
    // The player logged in now has no link of its own; the one made earlier belongs to the owner.
    EXPECT_EQ(unlink(), "AccountNotLinked");

    // This login also moves the session from the other device's player back to the owner, so the
    // unlinking below acts on the right account.
    const LoginResult social = Call(&BackendClient::LoginWithFacebook, asAda);
    EXPECT_EQ(social.PlayFabId, owner);
    EXPECT_EQ(social.InfoResultPayload.value().AccountInfo.value().FacebookInfo.value().FullName, "Ada Quill");
    EXPECT_EQ(unlink(), "");
    // With the link gone, the same token finds no player, and none is created for it.
    EXPECT_EQ(ErrorOf(&BackendClient::LoginWithFacebook, asAda), "AccountNotFound");
}

TEST_F(BackendClientTest, LeaderboardsRankEveryoneFriendsOrThePlayersNeighbours) {
    // Ada appears twice: her 40 replaces the 5. That ties her with Bram, who is listed first
    // although her name would come before his; he reached the score earlier. She is also the last
    // to log in, so the boards for friends and neighbours below are hers.
    const std::pair<std::string, int> scores[] = {{"dov", 90}, {"bram", 40}, {"ada", 5}, {"cleo", 10}, {"ada", 40}};
    for (const auto& [name, score] : scores) {
        LogIn(name);
        Call(&BackendClient::UpdateUserTitleDisplayName, {name});
        Call(&BackendClient::LinkFacebookAccount, {"token-" + name});
        Call(&BackendClient::UpdatePlayerStatistics, {{{"best", score}}});
    }
    const LeaderboardResult top = Call(&BackendClient::GetLeaderboard, {{"best", 3}, 0});
    EXPECT_THAT(Rows(top), ElementsAre("0 dov 90", "1 bram 40", "2 ada 40"));
    EXPECT_THAT(top.Leaderboard.at(0).Profile.AvatarUrl, testing::EndsWith(".png"));
    // Only four players have a score, so a page of three that starts at position 3 holds one row.
    EXPECT_THAT(Rows(Call(&BackendClient::GetLeaderboard, {{"best", 3}, 3})), ElementsAre("3 cleo 10"));
    // Positions are counted anew among the friends, starting at 0, and the player herself is
    // included. Dov, who leads the full board, is not among them.
    EXPECT_THAT(Rows(Call(&BackendClient::GetFriendLeaderboard, {{{"best"}}})),
                ElementsAre("0 bram 40", "1 ada 40", "2 cleo 10"));
    // With room for a single row the player gets her own, and it keeps her position on the full
    // board, 2.
    EXPECT_THAT(Rows(Call(&BackendClient::GetLeaderboardAroundPlayer, {"best", 1})), ElementsAre("2 ada 40"));
    // A statistic that she has no value for gives an empty board and, as the next check shows, no
    // error.
    EXPECT_THAT(Rows(Call(&BackendClient::GetLeaderboardAroundPlayer, {"unplayed", 1})), ElementsAre());
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace Platform::Backend
