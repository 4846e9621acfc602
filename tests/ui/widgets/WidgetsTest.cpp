/*
 * Exercises small interface parts on a bare canvas: buttons with async actions and bounce, a
 * reminder badge, a downloaded picture, texts that follow app events, and the text formatters.
 * Tests attach the component, drive it by taps, promises or a moved clock, and read back what is
 * visible. Several end by destroying the object while a promise, animation or event is still live,
 * where finishing the test is itself the check. Boot comes first where the app is needed, except
 * where late booting is the point.
 */
#include "core/services/rewards/IWalletManager.h"
#include "engine/runtime/Time.h"
#include "ui/UIExtentions.h"
#include "ui/UiTest.h"
#include "ui/widgets/AsyncButton.h"
#include "ui/widgets/BounceAnimation.h"
#include "ui/widgets/ClickReminder.h"
#include "ui/widgets/CustomLoopAnimation.h"
#include "ui/widgets/DownloadabeRawImage.h"
#include "ui/widgets/WalletView.h"

namespace Testing {
namespace {

using namespace UIExtentions;
using testing::ElementsAre;
using testing::HasSubstr;

class WidgetsTest : public UiTest {
protected:
    static Button& NewButton() {
        return Style::AddButton(Canvas::Create("Canvas"), "Claim", Style::kGreen, Style::Sized(400, 140));
    }
};

TEST_F(WidgetsTest, AnAsyncButtonRunsOneActionAtATimeAndRecoversFromFailure) {
    Boot();
    Button& button = NewButton();
    // A looping scale animation on the same object, there to show that the async button pauses it
    // during a run and resumes it afterwards.
    const auto& pulse = button.Owner().AddComponent<CustomLoopAnimation>(
        [](CustomLoopAnimation& added) { added.curve = Curve::Linear(0, 1, 1, 1.1f); });
    auto& async = button.Owner().AddComponent<AsyncButton>([&](AsyncButton& added) {
        added.mainGroup = Style::CaptionOf(button).Owner();
        added.loadingGroup = Style::AddSpinner(button).Owner();
    });
    std::vector<Promise<>> runs;
    // Every run leaves its own promise in the list, so the size counts the started actions and the
    // test can settle them one by one.
    async.Init([&] { return runs.emplace_back(Promise<>::Create()); });
    Frames();

    user.Tap(button);
    user.Tap(button);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(User::Sees(async.loadingGroup));
    EXPECT_FALSE(pulse.Enabled());
    runs[0].Reject(Error("Offline"));
    EXPECT_TRUE(User::SeesText("Claim"));
    EXPECT_TRUE(pulse.Enabled());

    // The action throws before it returns a promise. That is logged and the button stays usable,
    // while the earlier rejection left no entry in the log.
    async.Init([]() -> IPromise<> { throw Error("Broken"); });
    user.Tap(button);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Broken")));
    // An empty promise gives nothing to wait for, so the caption must be back straight after the
    // tap.
    async.Init([] { return IPromise<>(); });
    user.Tap(button);
    EXPECT_TRUE(User::SeesText("Claim"));
    async.Init([&] { return runs.emplace_back(Promise<>::Create()); });
    user.Tap(button);
    ASSERT_EQ(runs.size(), 2u);
    Destroy(button.Owner());
    Frames();
    // The button is gone by now, so the handlers of this run must not touch it.
    runs[1].Resolve();
}

TEST_F(WidgetsTest, AButtonShrinksUnderTheFingerAndAlwaysComesBack) {
    Boot();
    Time::SetScale(0);
    Button& button = NewButton();
    // The comma operator waits first and reads the scale afterwards, giving the bounce 0.3 real
    // seconds to finish.
    const auto scaleLater = [&] { return Seconds(0.3), button.GetTransform().LocalScale().x; };
    Frames();

    user.Press(User::CenterOf(button));
    EXPECT_NEAR(scaleLater(), 0.9f, 0.015f);
    // Disabled while the finger is down. The release still has to restore full size, though a new
    // press on the disabled button must not shrink it.
    button.interactable = false;
    user.Release();
    EXPECT_EQ(scaleLater(), 1);
    user.Press(User::CenterOf(button));
    EXPECT_EQ(scaleLater(), 1);
    user.Release();

    button.interactable = true;
    // The click switches off its own object in mid-bounce, so the scale has to be restored without
    // relying on further updates of that object.
    button.onClick.Add([&] { button.Owner().SetActive(false); });
    user.Tap(button);
    EXPECT_EQ(scaleLater(), 1);

    button.Owner().SetActive(true);
    button.GetComponent<BounceAnimation>()->clickSound = Link::Create<AudioClipLink>("Sounds/Click");
    Frames();
    user.Press(User::CenterOf(button));
    // Playing the click sound needs an ISoundManager. The press logs an error that names it and
    // the test goes on.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ISoundManager")));
    Destroy(button.Owner());
    Seconds(0.3);
}

TEST_F(WidgetsTest, AReminderComesBackADayAfterItsTap) {
    // The first pass taps at hour 0. At hour 23 the badge is still hidden, and at 25 it is due
    // again. The middle pass does not tap, since that would start a new day.
    for (const auto& [hoursLater, due] : {std::pair{0, true}, {23, false}, {2, true}}) {
        clock->Advance(hoursLater * 3600.0);
        // The button and reminder are built anew after each restart, so the time of the tap has to
        // come from saved data.
        Restart();
        Button& button = NewButton();
        auto& reminder = button.Owner().AddComponent<ClickReminder>();
        reminder.button = button;
        reminder.reminderIcon = Style::AddBadge(button).Owner();
        Frames();
        EXPECT_EQ(User::Sees(reminder.reminderIcon), due) << hoursLater;
        if (due) user.Tap(button);
        EXPECT_FALSE(User::Sees(reminder.reminderIcon));
    }
}

TEST_F(WidgetsTest, AnImageSpinsUntilItsTextureArrives) {
    auto& picture = AddElement<RawImage>(Canvas::Create("Canvas").GetTransform(), "Picture");
    auto& image = picture.Owner().AddComponent<DownloadabeRawImage>();
    image.loadingIcon = Style::AddIcon(picture, "spinner").GetTransform();
    image.fallbackTexture = Resources::Load<Texture>("Icons/person");

    const auto download = Promise<std::shared_ptr<Texture>>::Create();
    image.SetUp(download);
    Seconds(0.25);
    EXPECT_FALSE(picture.Enabled());
    // A quarter of a second gives a quarter turn, about one full turn per second. The tolerance
    // allows for frame steps.
    EXPECT_NEAR(image.loadingIcon->LocalEulerAngles().z, 90, 7);
    download.Resolve(Resources::Load<Texture>("Icons/coin"));
    EXPECT_TRUE(picture.Enabled());
    EXPECT_EQ(picture.texture, Resources::Load<Texture>("Icons/coin"));
    EXPECT_FALSE(User::Sees(image.loadingIcon));
    // With no download to wait for, the fallback texture is set within the call.
    image.SetUp({});
    EXPECT_EQ(picture.texture, image.fallbackTexture);
}

TEST_F(WidgetsTest, TextsMadeBeforeTheAppFollowItUntilTheyAreDestroyed) {
    listed.clear();
    ListBackendModules();
    Canvas& canvas = Canvas::Create("Canvas");
    const Text& label = Style::AddLabel(canvas, Style::Key("#close"));
    Text& amount = Style::AddLabel(canvas, "?");
    canvas.Owner().AddComponent<WalletView>().amountText = amount;
    // The label and the wallet view already exist at this point, so they must pick up their texts
    // once the app comes up.
    Boot();
    EXPECT_EQ(label.GetText(), "Close");
    EXPECT_EQ(amount.GetText(), "0");

    App().Local()->SetLanguage(SystemLanguage::Russian);
    Get<IWalletManager>().ForceRefresh(42);
    EXPECT_EQ(label.GetText(), "Закрыть");
    EXPECT_EQ(amount.GetText(), "42");

    Destroy(canvas.Owner());
    Frames();
    // Both events fire again after the texts are destroyed, so their subscriptions must have ended
    // with them.
    App().Local()->SetLanguage(SystemLanguage::English);
    Get<IWalletManager>().ForceRefresh(43);
}

TEST_F(WidgetsTest, TimesAndMultipliersReadAsThePlayerExpects) {
    // A value just short of a full second counts as that second (0.9996), while other fractions
    // are dropped (59.9). From 86400 on, days and hours are left: 90061 is one day, one hour and
    // 61 seconds, and the 61 are not shown. In -65 both parts carry the sign.
    const std::pair<double, const char*> timers[] = {
        {0.4, "00:00"},      {0.9996, "00:01"}, {59.9, "00:59"},   {3599, "59:59"},          {3600, "01:00:00"},
        {86399, "23:59:59"}, {86400, "01d00h"}, {90061, "01d01h"}, {123 * 86400, "123d00h"}, {-65, "-01:-05"}};
    for (const auto& [seconds, text] : timers) EXPECT_EQ(ToTimerString(seconds), text);

    const std::pair<float, const char*> multipliers[] = {{0, ""}, {1, "x 1"}, {1.5f, "x 1.5"}, {-3, "x -3"}};
    for (const auto& [multiplier, text] : multipliers) EXPECT_EQ(ToMultiplierString(multiplier), text);

    Boot();
    // The largest unit that fits is shown, rounded down: 86340 seconds are 23 hours and 59 minutes
    // and read as 23 h.
    const std::pair<float, const char*> spans[] = {{59, "59 s"}, {60, "1 min"}, {86340, "23 h"}, {86400, "1 d"}};
    for (const auto& [seconds, text] : spans) EXPECT_EQ(ToDurationString(seconds, *App().Local()), text);
    EXPECT_EQ(ToTimeAgoString(TimeSpan::FromMinutes(90), *App().Local()), "1 h ago");

    StatefulEvent<BigNumber> money(BigNumber(5));
    Text& label = Style::AddLabel(Canvas::Create("Canvas"), "");
    // The event holds its current value, so subscribing writes 5 at once, before any change is
    // raised.
    SubscribeToEvent(label, money);
    EXPECT_EQ(label.GetText(), "5");
    money.SetValue(BigNumber(7));
    EXPECT_EQ(label.GetText(), "7");
}

}  // namespace

}  // namespace Testing
