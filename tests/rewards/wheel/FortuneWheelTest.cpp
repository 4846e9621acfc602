/*
 * Plays the fortune wheel as a player would, from the button on the screen through the ads to the
 * prize under the pointer, and compares the window with the simulated backend. Start boots the
 * SDK, Open also brings up the window, and BeginSpin or Spin then work on the open wheel. Faults
 * and made-up replies for the enrolment call decide when a spin is answered and with what amount.
 * The results are read from the screen: labels, the angle of the wheel and the direction of the
 * icons.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/rewards/BootstrapTemplate.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/wheel/FortuneWheelWindow.h"
#include "rewards/wheel/ShowFortuneWheelButton.h"
#include "sandbox/phone/NotificationTray.h"
#include "support/AdsTest.h"

namespace TovarinSDK::FortuneWheel {
namespace {

using Sandbox::Fault;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Testing::User;

constexpr const char* kEnroll = "EnrollInstantLottery";

/// The shipped SDK, booted by the shipped bootstrap object.
class FortuneWheelTest : public Testing::AdsTest {
protected:
    void Start() {
        Assemble([] { Content::AddRewardsBootstrap(Canvas::Create("Screen")); });
        AwaitSdk();
    }

    void Open() {
        Start();
        Seconds(3);
        TapNamed("WheelButton");
    }

    /// With these lotteries in place of those that the backend configured.
    void OpenWith(const std::string& lotteries) {
        // The config is handed out as const, so the cast lets the test overwrite it in place. The
        // window takes up the new lotteries when it is opened next, which is why the tap follows.
        Json::Overwrite(R"({"instantLotteries":[)" + lotteries + "]}",
                        *std::const_pointer_cast<Lottery::LotteryConfig>(Lottery::Lottery::Config()));
        TapNamed("WheelButton");
    }

    static FortuneWheelWindow& Wheel() { return *App().WindowsManager()->GetWindow<FortuneWheelWindow>(); }
    static std::vector<FortuneWheelReward*> Sectors() {
        return Wheel().rewardSet->GetActiveElements<FortuneWheelReward>();
    }
    static std::string Countdown() { return Scenes::Find<ShowFortuneWheelButton>()->cooldownText->GetText(); }
    // In degrees and wrapping at a full turn, so two readings have to be compared with
    // std::remainder and not by plain subtraction.
    static float Angle() { return Wheel().rewardSet->GetTransform().LocalEulerAngles().z; }
    // The close button is hidden for as long as the wheel turns, so its return marks the end of a
    // spin.
    static bool IsSpinning() { return !Wheel().closeButton->Owner().ActiveSelf(); }

    static std::vector<int> Amounts() {
        std::vector<int> amounts;
        // std::stoi throws on a label that does not start with a number, so a sector with no
        // amount fails the test.
        for (const auto* sector : Sectors()) amounts.push_back(std::stoi(sector->rewardAmount->GetText()));
        return amounts;
    }

    /// The sector whose icon is right under the pointer on the screen; null between two.
    static FortuneWheelReward* PointedAt() {
        const Vec2 hub = User::CenterOf(Wheel().rewardSet);
        const Vec2 pointer = glm::normalize(User::CenterOf(*Scenes::FindByName("Pointer")) - hub);
        for (auto* sector : Sectors()) {
            // Both directions are unit vectors from the hub, so their dot product is the cosine of
            // the angle between them. More than cos(3°), about 0.9986, means that the icon is less
            // than 3 degrees off. Eight sectors stand 45 degrees apart, so two cannot match at
            // once.
            const Vec2 icon = glm::normalize(User::CenterOf(sector->rewardIcon) - hub);
            if (glm::dot(icon, pointer) > std::cos(glm::radians(3.0f))) return sector;
        }
        return nullptr;
    }

    void Pay(int amount) {
        // The doubled braces are literal ones for fmt: an amount of 55 gives
        // {"code":200,"reward":55}. The final 1 limits the reply to one enrolment, and the next
        // spin is answered by the backend again.
        Traffic().Inject(kEnroll, Fault::FunctionResult(fmt::format(R"({{"code":200,"reward":{}}})", amount)), 1);
    }

    // A spin costs two ads, and the wheel starts to turn only after the second. The helper returns
    // while it is turning, so a test can step in before the answer arrives.
    void BeginSpin() {
        user.Tap(Wheel().spinButton);
        WatchAd();
        WatchAd();
        ASSERT_TRUE(RunUntil(IsSpinning, 1));
    }

    void Spin() {
        BeginSpin();
        // Covers the turning and the slowing down for a prompt answer. Tests that delay the answer
        // wait for the end themselves.
        ASSERT_TRUE(RunUntil([] { return !IsSpinning(); }, 8));
    }
};

TEST_F(FortuneWheelTest, AdsBuySpinsUntilTheCooldownWhichBothTheWindowAndItsButtonCountDown) {
    Open();
    EXPECT_THAT(Amounts(), UnorderedElementsAre(100, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Countdown(), "");
    int won = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(Wheel().limitText->GetText(), fmt::format("{}/3", attempt));
        Spin();
        ASSERT_TRUE(PointedAt());
        // The sum of the prizes seen under the pointer has to match both the balance on the
        // backend and the label in the window after every spin.
        won += PointedAt()->Value();
        EXPECT_EQ(web.Balance(), won);
        EXPECT_EQ(Wheel().kovitsText->GetText(), std::to_string(won));
    }
    EXPECT_FALSE(User::Sees(Wheel().spinButton));
    // The cooldown is an hour, and the prefix accepts 59:50 to 59:59, since a few seconds pass
    // before the check.
    EXPECT_TRUE(User::SeesText("59:5"));

    TapNamed("Close");
    EXPECT_THAT(Countdown(), testing::StartsWith("59:5"));
    TapNamed("WheelButton");
    // Advancing by 59:30 from 59:5x leaves 00:2x. The real frames that follow let both labels
    // refresh from the moved clock.
    clock->Advance(3570);
    Seconds(1.5);
    EXPECT_THAT(Wheel().cooldownText->GetText(), testing::StartsWith("00:2"));
    EXPECT_THAT(Countdown(), testing::StartsWith("00:2"));
    // Runs past the last seconds of the cooldown, after which both countdowns disappear and
    // another spin can be bought.
    Seconds(31);
    EXPECT_EQ(Countdown(), "");
    EXPECT_FALSE(User::Sees(Wheel().cooldownText));
    Spin();
    EXPECT_GT(web.Balance(), won);
}

TEST_F(FortuneWheelTest, EverySectorIsReachedWithoutAJumpInAFewSeconds) {
    Open();
    for (const int amount : Amounts()) {
        SCOPED_TRACE(amount);
        // The injected amount picks the sector on which the wheel has to stop, so the loop visits
        // each of the eight in turn.
        Pay(amount);
        BeginSpin();
        const double start = Time::Now();
        while (IsSpinning()) {
            const float before = Angle();
            Frames();
            // Folds the difference into -180 to 180 degrees: from 359 to 2 it is 3 and not -357.
            const float step = std::remainder(Angle() - before, 360.0f);
            // The wheel may not turn back, apart from rounding, nor move by 12 degrees or more in
            // one frame, which would look like a jump.
            ASSERT_TRUE(step > -0.01f && step < 12) << step;
            // Also bounds the loop, so a wheel that never stops fails the test and does not hang
            // it.
            ASSERT_LT(Time::Now() - start, 8);
        }
        EXPECT_GT(Time::Now() - start, 3);
        // The icon of the winning sector grows only after the wheel has stopped, so it needs a
        // moment before its scale is read.
        Seconds(0.15);
        ASSERT_TRUE(PointedAt());
        EXPECT_EQ(PointedAt()->Value(), amount);
        EXPECT_GT(PointedAt()->rewardIcon->GetTransform().LocalScale().x, 1.2f);
    }
}

TEST_F(FortuneWheelTest, AnAmountOnNoSectorEndsOnTheFirstWithoutAVictory) {
    Open();
    // No sector carries 0 or 55. The wheel still needs a place to stop and takes the first sector,
    // whose icon keeps its scale of 1 because nothing was won there.
    for (const int amount : {0, 55}) {
        Pay(amount);
        Spin();
        Seconds(0.15);
        EXPECT_EQ(PointedAt(), Sectors().front());
        EXPECT_EQ(Sectors().front()->rewardIcon->GetTransform().LocalScale().x, 1);
        EXPECT_TRUE(Wheel().spinButton->interactable);
    }
}

TEST_F(FortuneWheelTest, ItTurnsUntilASlowServerAnswers) {
    Open();
    // The backend's own answer arrives, only 8 seconds late. At 7.5 seconds the wheel must still
    // be turning, and it may slow down only once the amount is known.
    Traffic().Inject(kEnroll, Fault::Delay(8), 1);
    BeginSpin();
    Seconds(7.5);
    EXPECT_TRUE(IsSpinning());
    ASSERT_TRUE(RunUntil([] { return !IsSpinning(); }, 4));
    ASSERT_TRUE(PointedAt());
    // This was the only spin, so the balance is exactly the prize it paid.
    EXPECT_EQ(PointedAt()->Value(), web.Balance());
}

TEST_F(FortuneWheelTest, AnAdLeftEarlyBuysNoSpin) {
    Open();
    user.Tap(Wheel().spinButton);
    // The first ad is abandoned and the second seen to its end. One full ad is not enough: the
    // wheel has not moved and no enrolment was sent.
    CloseAd();
    WatchAd();
    Seconds(1);
    EXPECT_TRUE(Wheel().spinButton->interactable);
    EXPECT_EQ(Angle(), 0);
    EXPECT_EQ(Traffic().Count(kEnroll), 0);
}

TEST_F(FortuneWheelTest, AFailedEnrolmentClosesItWithAMessageAndTheNextShowHasTheServersBalanceAndAttempts) {
    Open();
    int paid = 0;
    // To the player both faults look the same, but with a lost reply the backend has already paid
    // the prize and counted the attempt.
    for (const auto& [fault, reachesServer] : {std::pair(Fault::RequestLost(), false), {Fault::ReplyLost(), true}}) {
        SCOPED_TRACE(reachesServer);
        Traffic().Inject(kEnroll, fault, 1);
        BeginSpin();
        Seconds(2);
        EXPECT_FALSE(Wheel().IsShown());
        EXPECT_TRUE(User::SeesText("Something went wrong"));
        user.PressBack();
        AwaitWindows();

        // Adds 0 for the lost request and 1 for the lost reply, so the window must show 0/3 and
        // then 1/3 when it is opened again.
        paid += reachesServer;
        EXPECT_EQ(web.Balance() > 0, paid > 0);
        TapNamed("WheelButton");
        // The spin that failed hid this button, so the next show has to bring it back.
        EXPECT_TRUE(User::CanTap(Wheel().closeButton));
        EXPECT_EQ(Wheel().kovitsText->GetText(), std::to_string(web.Balance()));
        EXPECT_EQ(Wheel().limitText->GetText(), fmt::format("{}/3", paid));
    }
    Spin();
    EXPECT_EQ(Wheel().kovitsText->GetText(), std::to_string(web.Balance()));
    EXPECT_EQ(Wheel().limitText->GetText(), "2/3");
}

/// The player backs out of a turning wheel, opens it again and spins while the first spin still waits on its answer.
TEST_F(FortuneWheelTest, AnEarlierSpinsAnswerNeverStopsClosesOrPaysALaterSpinsWheel) {
    // With a chance of 0 the spin pays the consolation prize of 4, with 100 it pays 100. The two
    // spins can therefore be told apart by their amounts.
    const auto serverPays = [this](int chance) {
        web.Backend().SetTitleData("LotteryConfig", fmt::format(R"({{"instantLotteries":[{{"id":"fortune_wheel",
            "maximumAttempts":9,"possibleRewards":[{{"amount":100,"chance":{}}}],"giveConsolatoryPrize":true,
            "minConsolatoryPrize":4,"maxConsolatoryPrize":4}}]}})",
                                                                chance));
    };
    Open();
    const struct {
        const char* name;
        /// For the first spin's enrolment, and for the reads that follow it.
        Fault enrolment, read;
        /// For the second spin's enrolment.
        Fault second;
    } cases[] = {{"a late outcome", Fault::Delay(6), Fault(), Fault::Delay(10)},
                 {"a slow read-back after a lost reply", Fault::ReplyLost(), Fault::Delay(6), Fault()}};
    // In the first case the outcome of the first spin comes while the second is still waiting for
    // its own. In the second case the first spin has failed, and the reads that repair its state
    // are the ones that come late.
    for (const auto& [name, enrolment, read, second] : cases) {
        SCOPED_TRACE(name);
        const int before = web.Balance();
        serverPays(0);
        Traffic().Inject(kEnroll, enrolment, 1);
        Traffic().Inject("GetWallet", read);
        Traffic().Inject("GetInstantLotteries", read);
        const double start = Time::Now();
        BeginSpin();
        // Lets the first enrolment go out while the backend still pays 4; the chance is raised
        // only afterwards.
        Frames();
        serverPays(100);
        user.PressBack();
        AwaitWindows();
        ASSERT_FALSE(Wheel().IsShown());
        // Ends the faults for calls still to come, so that the second spin meets only its own.
        Traffic().Heal();
        Traffic().Inject(kEnroll, second, 1);
        TapNamed("WheelButton");
        BeginSpin();
        // Guards the premise of the test: after 6 seconds the two spins would no longer overlap,
        // and the checks below would pass without proving anything.
        ASSERT_LT(Time::Now() - start, 6) << "the second spin began before the first one's answer";
        ASSERT_TRUE(RunUntil([] { return !IsSpinning(); }, 14));
        // Leaves time for what remains of the first spin to arrive, since it could still close the
        // window or change the balance after the second has ended.
        Seconds(7);
        EXPECT_TRUE(Wheel().IsShown());
        EXPECT_FALSE(User::SeesText("Something went wrong"));
        ASSERT_TRUE(PointedAt());
        EXPECT_EQ(PointedAt()->Value(), 100);
        // Both spins are paid by the backend, 4 for the first and 100 for the second, although the
        // wheel shows only the second.
        EXPECT_EQ(web.Balance(), before + 104);
        EXPECT_EQ(Wheel().kovitsText->GetText(), std::to_string(web.Balance()));
        EXPECT_EQ(Get<IWalletManager>().Credits().Value(), web.Balance());
        // Closing and opening again gives the next case a fresh wheel, as each round starts with a
        // spin on an open window.
        TapNamed("Close");
        TapNamed("WheelButton");
    }
}

TEST_F(FortuneWheelTest, ItWaitsForTheLotteryService) {
    // Holds back one of the calls that the lottery service needs to become ready, so the window
    // opens in its loading state. The 6 seconds below outlast this delay.
    Traffic().Inject("GetDailyLotteryData", Fault::Delay(5), 1);
    Start();
    Tovarin::ShowFortuneWheel();
    AwaitWindows();
    EXPECT_EQ(Countdown(), "...");
    EXPECT_TRUE(User::Sees(Wheel().loadingState));
    EXPECT_FALSE(User::Sees(Wheel().spinButton));
    Seconds(6);
    EXPECT_FALSE(User::Sees(Wheel().loadingState));
    EXPECT_TRUE(User::CanTap(Wheel().spinButton));
}

TEST_F(FortuneWheelTest, AfterAnOfflineStartTheNextShowLoadsTheLotteriesAgain) {
    Traffic().SetOffline(true);
    Start();
    Tovarin::ShowFortuneWheel();
    Seconds(5);
    EXPECT_TRUE(User::Sees(Wheel().loadingState));
    // The lotteries are requested again by a new show, so the window that is stuck loading has to
    // be closed first.
    TapNamed("Close");

    Traffic().SetOffline(false);
    Seconds(5);
    Tovarin::ShowFortuneWheel();
    Seconds(2);
    EXPECT_FALSE(User::Sees(Wheel().loadingState));
    EXPECT_THAT(Amounts(), UnorderedElementsAre(100, 4, 5, 6, 7, 8, 9, 10));
    Spin();
    EXPECT_GT(web.Balance(), 0);
}

TEST_F(FortuneWheelTest, AShortRunOfPrizesRepeatsAndAnUnusableConfigurationLeavesOnlyTheWayOut) {
    Start();
    Seconds(1);
    OpenWith(
        R"({"id":"fortune_wheel","possibleRewards":[{"amount":100}],"minConsolatoryPrize":1,"maxConsolatoryPrize":3})");
    // The prizes 1 to 3 are repeated until eight sectors are filled: 100, then 1, 2, 3, 1, 2, 3,
    // 1.
    EXPECT_THAT(Amounts(), UnorderedElementsAre(100, 1, 2, 3, 1, 2, 3, 1));
    TapNamed("Close");

    // No lottery at all, one without prizes, and one whose consolation range has no upper end.
    // Each logs a single error and leaves an empty wheel that can still be closed.
    for (const char* lotteries :
         {"", R"({"id":"fortune_wheel"})",
          R"({"id":"fortune_wheel","possibleRewards":[{"amount":9}],"minConsolatoryPrize":1})"}) {
        SCOPED_TRACE(lotteries);
        OpenWith(lotteries);
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre("Lottery config not found! Make sure you have uploaded LotteryConfig to Playfab!"));
        EXPECT_TRUE(Sectors().empty());
        EXPECT_FALSE(User::Sees(Wheel().spinButton));
        TapNamed("Close");
        EXPECT_FALSE(Wheel().IsShown());
    }
}

TEST_F(FortuneWheelTest, OnlyACooldownOfOverAMinuteLeavesAReminder) {
    Start();
    Seconds(1);
    // The two sides of the limit: 60 seconds leave no reminder and 61 leave one, which is what
    // cooldown - 60 gives below.
    for (const int cooldown : {60, 61}) {
        const auto reply = fmt::format(R"({{"instantLotteries":[{{"id":"fortune_wheel","unlockTimestamp":{}}}]}})",
                                       1'900'000'000 + cooldown);
        Traffic().Inject("GetInstantLotteries", Fault::FunctionResult(reply), 1);
        Await(Lottery::Lottery::Instant().FetchLotteries());
        // A registration sets the estimate of the server's clock to a whole second.
        Traffic().Inject("RegisterDailyLottery", Fault::FunctionResult(R"({"code":200,"data":{"now":1900000000}})"), 1);
        Await(Lottery::Lottery::Daily().RegisterTicket({}));

        // Reminders are scheduled when the app goes to the background, so the tray is read only
        // after the pause.
        Application::SetPaused(Application::PauseReason::Minimised, true);
        Frames();
        // Other notifications may be waiting in the tray as well, so only those with this title
        // are counted.
        const auto isReminder = [](const auto& sent) { return sent.notification.title == "The wheel is ready!"; };
        EXPECT_EQ(std::ranges::count_if(RunState<Sandbox::NotificationTray>().Scheduled(), isReminder), cooldown - 60);
        PauseAndResume();
    }
}

}  // namespace
}  // namespace TovarinSDK::FortuneWheel
