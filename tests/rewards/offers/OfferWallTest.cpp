/*
 * Drives the offer wall from both ends: some tests tap through the windows as a player would,
 * others call ICustomOfferWall directly. Through Traffic() a test counts the calls made to the
 * sandboxed backend, delays them or replaces their replies, while web shows what the backend
 * itself holds. The fixture boots the SDK before each test, so offers are already there when the
 * body starts. A successful fetch holds off the next one for a while, which is why the Seconds
 * calls ahead of a fetch matter.
 */
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/device/IServerTime.h"
#include "core/services/rewards/IWalletManager.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/scene/Scenes.h"
#include "rewards/offers/OfferView.h"
#include "rewards/offers/TovarinOfferWall.h"
#include "support/SdkTest.h"
#include "ui/popups/PopUpWindow.h"

namespace Testing {
namespace {

using namespace VantorFramework::Core;
using namespace VantorFramework::SharedData;
using Sandbox::Fault;
using testing::ElementsAre;

class OfferWallTest : public SdkTest {
protected:
    OfferWallTest() { BootSdk(); }

    static ICustomOfferWall& Wall() { return Get<ICustomOfferWall>(); }

    // Ends with a second of running time so that the tab can fill before a test reads or taps it.
    void OpenOffers() {
        Tovarin::OpenInterface();
        AwaitWindows();
        TapNamed("OffersTab");
        Seconds(1);
    }
};

TEST_F(OfferWallTest, AnOfferIsAcceptedWaitedForAndClaimed) {
    OpenOffers();
    TapNamed("Accept");
    ASSERT_TRUE(RunUntil([] { return User::SeesText("IN PROGRESS"); }));
    EXPECT_THAT(Phone().openedUrls, ElementsAre("https://sandbox.invalid/store/harbor"));
    Seconds(25);
    // The last digit is left out: the text fits 23:59:30 to 23:59:39, so the moments that RunUntil
    // took on top of the 25 seconds do not matter.
    EXPECT_TRUE(User::SeesText("23:59:3"));

    TapNamed("Close");
    OpenOffers();
    EXPECT_TRUE(User::SeesText("COMPLETED"));
    TapNamed("Claim");
    ASSERT_TRUE(RunUntil([] { return User::SeesText("REWARDED"); }));
    EXPECT_EQ(Tovarin::Kovits().Value(), 120);
    EXPECT_EQ(web.Balance(), 120);
}

TEST_F(OfferWallTest, TheOffersListedAreThePlayersLoggedIn) {
    Await(Wall().FetchOffersData());
    ASSERT_FALSE(Wall().GetOffers().empty());
    auto& auth = Get<ICloudAuthentication>();

    auth.Logout();
    EXPECT_TRUE(Wall().GetOffers().empty());
    EXPECT_EQ(Await(auth.LoginWithDeviceId()), CloudActionResult::Success);
    // Counted after the login, so that a read made by the login itself is not taken for the fetch
    // below.
    const int reads = Traffic().Count("GetOfferWalls");
    // Within the pause after the last read, which was the player's before.
    Await(Wall().FetchOffersData());
    EXPECT_EQ(Traffic().Count("GetOfferWalls"), reads + 1);
    EXPECT_FALSE(Wall().GetOffers().empty());
}

TEST_F(OfferWallTest, ARowGivenAnotherOfferShowsThatOffersIconAlone) {
    // Holds back one icon by 6 seconds; the other calls get an empty Fault, which leaves them as
    // they are.
    Traffic().DecideWith(
        [](const Sandbox::WebCall& call) { return call.url.ends_with("harbor.png") ? Fault::Delay(6) : Fault(); });
    OpenOffers();
    std::vector<VantorFramework::Tovarin::UI::OfferView*> rows;
    for (auto* row : Engine::Scenes::FindAll<VantorFramework::Tovarin::UI::OfferView>()) {
        if (row->Owner().ActiveInHierarchy()) rows.push_back(row);
    }
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(rows[0]->Value()->config.id, "reach_level") << "the first offer's icon is still on its way";
    // Holding the texture keeps it alive, so the comparison at the end cannot match a new texture
    // at the same address.
    const std::shared_ptr<Engine::Texture> secondIcon = rows[1]->icon->image->texture;
    ASSERT_TRUE(secondIcon);

    // What a refill that puts another offer in the row does.
    rows[0]->SetUp(rows[1]->Value());
    // Outlasts the 6-second delay: the icon of the row's former offer arrives in this time and
    // must not replace the second one.
    Seconds(8);
    EXPECT_EQ(rows[0]->icon->image->texture, secondIcon);
}

TEST_F(OfferWallTest, AFailedAcceptIsToldAndCanBeTriedAgain) {
    OpenOffers();
    // The count of 1 spends the fault on the first tap, so the second Accept gets a normal reply.
    Traffic().Inject("AcceptOffer", Fault::ScriptError(), 1);
    TapNamed("Accept");
    Seconds(1);
    user.Tap(App().WindowsManager()->GetWindow<VantorFramework::Utils::UI::PopUpWindow>()->okayButton);
    AwaitWindows();
    EXPECT_THAT(Phone().openedUrls, testing::IsEmpty());
    TapNamed("Accept");
    EXPECT_TRUE(RunUntil([] { return User::SeesText("IN PROGRESS"); }));
}

TEST_F(OfferWallTest, AFailedFetchShowsNoOffersUntilTheTabIsTappedAgain) {
    // Lets the pause after the earlier fetch run out; within it, opening the tab would not send
    // the call that is to fail.
    Seconds(11);
    Traffic().Inject("GetOfferWalls", Fault::ScriptError(), 1);
    OpenOffers();
    EXPECT_FALSE(User::SeesText("AVAILABLE"));
    TapNamed("OffersTab");
    EXPECT_TRUE(RunUntil([] { return User::SeesText("AVAILABLE"); }));
}

TEST_F(OfferWallTest, OnlyASuccessfulFetchHoldsOffTheNext) {
    Await(Wall().FetchOffersData());
    EXPECT_EQ(Traffic().Count("GetOfferWalls"), 1);
    Seconds(11);
    Traffic().Inject("GetOfferWalls", Fault::FunctionResult(R"({"offers":null})"), 1);
    // Null offers make the fetch fail, with "OK" as its message, and the 3 offers held before
    // stay.
    EXPECT_EQ(AwaitError(Wall().FetchOffersData()), "OK");
    EXPECT_EQ(Wall().GetOffers().size(), 3u);

    Await(Wall().DeleteOffer(Wall().GetOffers()[0]->config));
    EXPECT_EQ(Wall().GetOffers().size(), 2u);
    Await(Wall().FetchOffersData());
    // The 3 are the one read counted above, the bad one and this one. No time is passed between
    // the last two, so a pause begun by the bad reply would leave the count at 2.
    EXPECT_EQ(Traffic().Count("GetOfferWalls"), 3);
}

TEST_F(OfferWallTest, OddRepliesSettleAndChangeNothing) {
    Offer offer = Wall().GetOffers()[0]->config;
    // The message is the reply's own error text where it has one, "OK" where it has only a code,
    // and "No response" when the script failed.
    const std::pair<Fault, const char*> refusals[] = {{Fault::ScriptError(), "No response"},
                                                      {Fault::FunctionResult(R"({"code":403})"), "OK"},
                                                      {Fault::FunctionResult(R"({"code":400,"error":"No"})"), "No"}};
    for (const auto& [fault, message] : refusals) {
        Traffic().Inject("ClaimOfferReward", fault, 1);
        EXPECT_EQ(AwaitError(Wall().ClaimOfferReward(offer)), message);
    }

    // Puts the wallet at 7 first, so that its agreement with the backend below has to come from a
    // fresh read.
    Get<IWalletManager>().ForceRefresh(7);
    Traffic().Inject("ClaimOfferReward", Fault::FunctionResult(R"({"code":200})"), 1);
    EXPECT_EQ(Await(Wall().ClaimOfferReward(offer)).offer, nullptr);
    EXPECT_EQ(Tovarin::Kovits().Value(), web.Balance()) << "a reply without a balance reads it back";
    EXPECT_EQ(Wall().GetStatus(*Wall().GetOffers()[0]), OfferStatus::Available);

    // Accepting an offer whose store address is a file path settles like the others but opens
    // nothing.
    offer.storeUrl = "file:///etc/passwd";
    Await(Wall().AcceptOffer(offer));
    EXPECT_THAT(Phone().openedUrls, testing::IsEmpty());
}

TEST_F(OfferWallTest, AStartedOfferExpiresAtItsLimit) {
    const std::int64_t now = App().ServerTime()->Now().Value();
    // Two hours are 7200 seconds: 7199 after the start the offer still runs, at 7200 it has
    // expired. A start of 0 means not started, and a limit of 0 means no limit, even for a start
    // in 1970. The last case would overflow both an int count of seconds and a plain now - start.
    const std::tuple<int, std::int64_t, OfferStatus> cases[] = {{2, 0, OfferStatus::Available},
                                                                {2, now - 7199, OfferStatus::InProgress},
                                                                {2, now - 7200, OfferStatus::Expired},
                                                                {0, 1, OfferStatus::InProgress},
                                                                {INT_MAX, INT64_MIN, OfferStatus::Expired}};
    for (const auto& [hours, start, status] : cases) {
        EXPECT_EQ(Wall().GetStatus({{.hoursLimit = hours}, {.startTimestamp = start}}), status) << start;
    }
}

}  // namespace
}  // namespace Testing
