/*
 * Covers the receiver that completes offers through a backend function and the button that opens
 * the offer wall. The receiver keeps completed and pending ids as JSON in one preference; a failed
 * completion stays pending there and is sent again until it is answered. The receiver tests
 * therefore set the stored text or the faults, let time pass, and compare the number of calls and
 * the text left behind. The button tests use a small wall of their own whose availability they
 * switch.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/storage/Preferences.h"
#include "monetization/offers/OfferWallReceiver.h"
#include "monetization/offers/OpenOfferWallButton.h"
#include "support/BackendAppTest.h"
#include "support/User.h"

namespace VantorFramework {
namespace {

using Sandbox::Fault;

constexpr const char* kFunction = "CompleteOfferWallAction";

class OfferWallReceiverTest : public Testing::BackendAppTest {
protected:
    // Only lists the module. Each test boots by itself, since some have to write the stored cache
    // before the receiver reads it.
    OfferWallReceiverTest() { List<IOfferWallReceiver, OfferWall::OfferWallReceiver>(); }

    static IOfferWallReceiver& Receiver() { return Get<IOfferWallReceiver>(); }
    // Returns the raw text, so the tests fix the exact format of the cache, the order of its keys
    // included.
    static std::string Stored() { return Preferences::GetString("OfferWallCache"); }

    static constexpr const char* kDone = R"({"completedOffers":["a"],"pendingOffers":[]})";
};

TEST_F(OfferWallReceiverTest, RetriesAFailedCompletionAcrossARestartUntilItIsPaid) {
    Boot();
    Traffic().Inject(kFunction, Fault::RequestLost(), 1);
    EXPECT_EQ(AwaitError(Receiver().CompleteOffer("a")), "NoInternet");
    Traffic().Inject(kFunction, Fault::FunctionResult(R"({"code": 500, "error": "Later"})"));
    EXPECT_EQ(AwaitError(Receiver().CompleteOffer("a")), "Later");
    // Retries come every ten seconds, so eleven hold one: two calls from above and one retry make
    // three. Though "a" failed more than once, it is pending only once.
    Seconds(11);
    EXPECT_EQ(Traffic().Count(kFunction), 3);
    EXPECT_EQ(Stored(), R"({"completedOffers":[],"pendingOffers":["a"]})");

    Reboot();
    Seconds(1);
    // An offer left pending by the last run is sent soon after the boot, without waiting ten
    // seconds.
    EXPECT_EQ(Traffic().Count(kFunction), 4);
    std::string completed;
    Receiver().OnOfferCompleted.Add(
        [&](const std::string& id, int reward) { completed += id + std::to_string(reward); });
    Traffic().Heal();
    Seconds(35);
    EXPECT_EQ(completed, "a25");
    EXPECT_EQ(Stored(), kDone);
    EXPECT_EQ(AwaitError(Receiver().CompleteOffer("a")), "Offer already completed");
    // The fifth call was the retry that succeeded. Asking for "a" once more is refused from the
    // cache, with no call at all.
    EXPECT_EQ(Traffic().Count(kFunction), 5);
}

TEST_F(OfferWallReceiverTest, PendingOffersFromTheStartAndFromNewFailuresShareOneRoundOfRetries) {
    Preferences::SetString("OfferWallCache", R"({"completedOffers":[],"pendingOffers":["a"]})");
    Traffic().Inject(kFunction, Fault::RequestLost());
    Boot();
    Seconds(3);
    EXPECT_EQ(AwaitError(Receiver().CompleteOffer("b")), "NoInternet");
    Seconds(3);
    EXPECT_EQ(AwaitError(Receiver().CompleteOffer("c")), "NoInternet");

    const int before = Traffic().Count(kFunction);
    Seconds(60);
    // Sixty seconds hold six passes of three offers, 18 calls. A separate round of retries for
    // each failure would give more.
    EXPECT_EQ(Traffic().Count(kFunction) - before, 6 * 3) << "one pass every ten seconds, one call an offer";
    Traffic().Heal();
    Seconds(20);
    EXPECT_EQ(Stored(), R"({"completedOffers":["a","b","c"],"pendingOffers":[]})");
    // Once nothing is pending, the calls must stop altogether.
    const int healed = Traffic().Count(kFunction);
    Seconds(30);
    EXPECT_EQ(Traffic().Count(kFunction), healed);
}

TEST_F(OfferWallReceiverTest, AConfirmedOfferIsNeverPending) {
    Preferences::SetString("OfferWallCache", R"({"completedOffers":["a"],"pendingOffers":["a"]})");
    Boot();
    // An id in both lists counts as completed, and the cache is put right during the boot.
    EXPECT_EQ(Stored(), kDone);

    // This call is sent before the fault is set, so it can still succeed while the second one for
    // the same offer is refused. The refusal must not leave "b" pending.
    const auto first = Receiver().CompleteOffer("b");
    Traffic().Inject(kFunction, Fault::FunctionResult(R"({"code": 403, "error": "Paid already"})"));
    EXPECT_EQ(AwaitError(Receiver().CompleteOffer("b")), "Paid already");
    Await(first);
    EXPECT_EQ(Stored(), R"({"completedOffers":["a","b"],"pendingOffers":[]})");
}

TEST_F(OfferWallReceiverTest, ACacheThatCannotBeReadWholeIsKeptAndNothingIsCompletedOverIt) {
    // Besides broken JSON there are entries of another type, another layout, and a known layout
    // with one extra key. The last could be read by ignoring the key, but saving it again would
    // lose the rewards.
    const char* const unreadable[] = {
        "{broken",
        R"({"completedOffers":[],"pendingOffers":[{"id":"a","reward":25}]})",
        R"({"version":2,"offers":{"a":"pending"}})",
        R"({"completedOffers":[],"pendingOffers":["a"],"rewards":{"a":25}})",
    };
    for (const char* stored : unreadable) {
        SCOPED_TRACE(stored);
        Preferences::SetString("OfferWallCache", stored);
        const int calls = Traffic().Count(kFunction);
        Boot();
        EXPECT_EQ(AwaitError(Receiver().CompleteOffer("b")), "The offer cache cannot be read");
        // Long enough for two passes of retries, if there were any.
        Seconds(25);
        EXPECT_EQ(Traffic().Count(kFunction), calls) << "nothing pending is sent again";
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("OfferWallCache")));
        Restart();
        // Compared after the restart, so a write made while the app closes would show as well.
        EXPECT_EQ(Stored(), stored);
    }
}

class VendorWall final : public Module, public IOfferWall {
public:
    StatefulEvent<bool> available;
    int shows = 0;

    // The count is at least one after the increment, so this returns true.
    bool Show() override { return ++shows; }
    IStatefulEvent<bool>& IsOfferAvailable() override { return available; }

    DESCRIBE(VendorWall, (Module, IOfferWall))
};

class OfferWallButtonTest : public Testing::AppTest {
protected:
    OfferWall::OpenOfferWallButton& BootWithButton() {
        Button& tap = AddElement<Button>(Canvas::Create("Canvas").GetTransform(), "Offers");
        auto& button = tap.Owner().AddComponent<OfferWall::OpenOfferWallButton>();
        button.openOfferButton = tap;
        button.loadingState = RectTransform::Create("Loading", &tap.GetTransform()).Owner();
        button.readyState = RectTransform::Create("Ready", &tap.GetTransform()).Owner();
        ListDeviceModules();
        Boot();
        Frames();
        return button;
    }
};

TEST_F(OfferWallButtonTest, HidesWithoutAnOfferWall) {
    EXPECT_FALSE(BootWithButton().Owner().ActiveSelf());
}

TEST_F(OfferWallButtonTest, OpensTheWallOnlyWhileItHasAnOffer) {
    List<IOfferWall, VendorWall>();
    const auto& button = BootWithButton();
    Testing::User user{*this};
    for (const bool available : {false, true}) {
        // The wall starts without an offer, so the first tap must leave the count at 0. The count
        // is never reset, so the 1 after the second tap also shows that the first did nothing.
        Get<VendorWall>().available.SetValue(available);
        user.Tap(button);
        EXPECT_EQ(Get<VendorWall>().shows, available ? 1 : 0);
        EXPECT_EQ(button.readyState->ActiveSelf(), available);
        EXPECT_EQ(button.loadingState->ActiveSelf(), !available);
    }
}

}  // namespace
}  // namespace VantorFramework
