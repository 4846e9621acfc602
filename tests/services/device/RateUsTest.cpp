/*
 * Drives the rating window as a player would and checks what becomes of the promise, the stored
 * RateUsState and the store page. Ask() requests a rating and runs a second of frames, then Tap()
 * presses a button and runs another, so a test always looks at a settled screen. The answer is
 * kept in preferences and decides whether a later request shows the window again.
 */
#include "DeviceTest.h"
#include "core/services/device/IRateUsManager.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/storage/Preferences.h"
#include "sandbox/phone/Phone.h"
#include "services/device/rating/RateUsWindow.h"
#include "support/User.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::RateUsManager {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RateUsTest : public DeviceTest {
protected:
    RateUsTest() {
        // The windows manager is listed before the boot so that App() has one when the tests look
        // for their window.
        ListWindowsManager();
        Boot();
    }

    static Sandbox::Phone& Phone() { return RunState<Sandbox::Phone>(); }

    template <class W = RateUsWindow>
    static W& WindowOf() {
        return *App().WindowsManager()->GetWindow<W>();
    }
    static std::string StoredState() { return Preferences::GetString("RateUsState"); }

    IPromise<bool> Ask() {
        const IPromise<bool> request = Get<IRateUsManager>().TryToRateUs();
        Seconds(1);
        return request;
    }
    void Tap(const Ref<Button>& button) {
        user.Tap(button);
        Seconds(1);
    }

    Testing::User user{*this};
};

TEST_F(RateUsTest, OneStarPressThanksOnceAndAnswersEveryRequestForGood) {
    const IPromise<bool> undecided = Ask();
    Tap(WindowOf().notDecidedButton);
    EXPECT_FALSE(WindowOf().IsShown());
    // Putting the decision off closes the window but does not answer the request. It stays pending
    // until a later window is decided, and that one press then resolves both promises with true.
    EXPECT_TRUE(undecided.IsPending());
    EXPECT_EQ(StoredState(), R"({"wasGameRated":false})");

    const IPromise<bool> decided = Ask();
    Tap(WindowOf().nonRatingStars.front());
    EXPECT_TRUE(Await(undecided));
    EXPECT_TRUE(Await(decided));
    EXPECT_TRUE(user.SeesText("Thank you"));
    Tap(WindowOf<Utils::UI::PopUpWindow>().okayButton);
    EXPECT_THAT(App().WindowsManager()->GetWindowStack(), IsEmpty());
    EXPECT_THAT(Phone().openedUrls, IsEmpty());

    Reboot();
    // Once rated, a request is answered with false straight away and no window opens, even after a
    // reboot.
    EXPECT_FALSE(Await(Ask()));
    EXPECT_FALSE(WindowOf().IsShown());
}

TEST_F(RateUsTest, AHighRatingOpensTheStore) {
    const IPromise<bool> request = Ask();
    Tap(WindowOf().ratingStars.back());
    EXPECT_TRUE(Await(request));
    EXPECT_THAT(Phone().openedUrls, ElementsAre("https://sandbox.invalid/store/apps/details?id=com.morvane.runner"));
}

TEST_F(RateUsTest, AnUnreadableStateAsksAgainAndAnotherPlatformHasNoStore) {
    // The broken text is saved before the reboot, so the fresh start has to read it. The failure
    // is logged and counts as not rated, so the window opens again.
    Preferences::SetString("RateUsState", "{");
    Preferences::Save();
    Reboot();
    Phone().settings.platform = "iOS";
    Ask();
    Tap(WindowOf().ratingStars.front());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Cannot deserialize"), "Platform not supported"));
    EXPECT_THAT(Phone().openedUrls, IsEmpty());
    // The rating is stored as given even though no store could be opened for this platform.
    EXPECT_EQ(StoredState(), R"({"wasGameRated":true})");
}

}  // namespace
}  // namespace VantorFramework::RateUsManager
