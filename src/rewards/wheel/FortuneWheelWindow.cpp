/*
 * Runs the wheel's screen, from loading the lottery to resting on the prize. A tap on the button
 * shows a rewarded ad, then an interstitial, and then Spin starts two things side by side: the
 * turning routine and the request to the server. They meet in reward_: the routine keeps the wheel
 * turning until the answer fills it. The angle lives in angle_, which OnFrame applies to the
 * wheel. Draw must have run once before the texts can follow the cooldown.
 */
#include "rewards/wheel/FortuneWheelWindow.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "base/numbers/Saturating.h"
#include "core/app/App.h"
#include "core/helpers/ExtentionMethods.h"
#include "core/services/ads/IAdsManager.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/ITimer.h"
#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/sdk/TovarinApp.h"
#include "ui/UIExtentions.h"
#include "ui/popups/PopUpWindow.h"

namespace TovarinSDK::FortuneWheel {
namespace {

using Lottery::InstantLotteryConfig;
using Lottery::LotteryResult;
using Lottery::LotteryResultType;
using Lotteries = Lottery::Lottery;

constexpr int kFullTurn = 360;
/// A cooldown of at most this is over before a reminder would be of use.
constexpr double kReminderThresholdSeconds = 60;

TimeSpan Cooldown() {
    return Lotteries::Instant().GetLotteryCooldown(FortuneWheelWindow::LOTTERY_ID);
}

/// Null when the backend sent none, or one from which no sectors can be made.
const InstantLotteryConfig* UsableConfig() {
    const InstantLotteryConfig* config = Lotteries::Instant().GetConfig(FortuneWheelWindow::LOTTERY_ID);
    // The list must not be empty because GetRewards takes its first entry, and the consolation
    // prizes need a range that runs upwards.
    const bool usable =
        config && !config->possibleRewards.empty() && config->minConsolatoryPrize <= config->maxConsolatoryPrize;
    return usable ? config : nullptr;
}

IPromise<> LotteriesReady() {
    return App<>::Core()->Timer()->WaitUntil(Lotteries::Initialized);
}

bool InSdkApp() {
    // Every app gets all the windows, and in another app the lotteries would boot the SDK's beside it.
    return dynamic_cast<TovarinApp*>(&*App<>::Core()) != nullptr;
}

}  // namespace

void FortuneWheelWindow::OnAppInitialized() {
    Window::OnAppInitialized();
    // In another app the button stays unbound and wallet_ unset; OnStartShowing stops there too,
    // so Draw never reaches the missing wallet.
    if (!InSdkApp()) return;
    spinButton->onClick.Add(this, &FortuneWheelWindow::OnSpinClick);
    wallet_ = App<>::Core()->GetModule<IWalletManager>();
    Lotteries::Init();
    App<>::Core()->Boot()->OnPaused.Add(this, &FortuneWheelWindow::OnPause);
}

void FortuneWheelWindow::OnStartShowing() {
    Window::OnStartShowing();
    // Once the lotteries are loaded, reopening the window skips the loading state.
    if (!Lotteries::Initialized()) {
        loadingState->SetActive(true);
        readyState->SetActive(false);
    }
    if (!InSdkApp()) return;
    // A load that failed, as it does offline, is tried again.
    Lotteries::Init().Done(Bind(&FortuneWheelWindow::Draw));
}

void FortuneWheelWindow::OnFrame() {
    rewardSet->GetTransform().SetLocalEulerAngles({0, 0, angle_});
    // The cooldown is absent until UpdateTexts has first run, which keeps this from asking the
    // lotteries before they are loaded. After that the texts are redrawn only when a full second
    // has gone.
    if (updatedCooldown_ && (*updatedCooldown_ - Cooldown()).TotalSeconds() >= 1) UpdateTexts();
}

void FortuneWheelWindow::OnPause() {
    if (!Lotteries::Initialized()) return;
    const double seconds = Cooldown().TotalSeconds();
    // A cooldown of 60 seconds schedules nothing, one of 61 does.
    if (seconds <= kReminderThresholdSeconds) return;
    App<>::Core()->GetModule<INotificationsManager>()->ScheduleDefault(
        "fortune_wheel_notification", "fortune_wheel_notification_message", SaturatingCast<int>(seconds));
}

void FortuneWheelWindow::OnSpinClick() {
    spinButton->interactable = false;
    // The last spin's prize would otherwise end the wait for the server at once, and the wheel
    // would stop on the old amount.
    reward_.reset();
    const Ref<IAdsManager> ads = App<>::Core()->GetModule<IAdsManager>();
    ads->ShowRewardedWithLoadingWindow(LOTTERY_ID).Done(Bind([this, ads, spin = ++spin_](bool rewarded) {
        // Whether the interstitial is shown or fails makes no difference. Only the rewarded ad
        // decides between a spin and giving the button back.
        ads->ShowInterstitial(LOTTERY_ID).Always(Bind([this, rewarded, spin] {
            if (rewarded) return Spin(spin);
            spinButton->interactable = true;
        }));
    }));
}

void FortuneWheelWindow::Spin(unsigned spin) {
    // A player who closed the window between the ads has earned the prize all the same.
    if (IsShown()) StartRoutine(SpinRoutine());
    LotteriesReady().Done(Bind([this, spin] {
        Lotteries::Instant().Enroll(LOTTERY_ID).Done(Bind([this, spin](const LotteryResult& result) {
            // A later spin's wheel is that spin's own to stop or close; the balance has been settled all the same.
            if (spin != spin_) return;
            if (result.type == LotteryResultType::Success) {
                reward_ = result.rewardAmount;
                return;
            }
            Hide();
            App<>::Core()->WindowsManager()->Show<VantorFramework::Utils::UI::PopUpWindow, std::string>(
                "generic_error");
        }));
    }));
}

Routine FortuneWheelWindow::SpinRoutine() {
    constexpr float kStep = Time::kPhysicsStep;
    SetCloseButtonActive(false);
    float speed = 0;
    co_yield NextFrame{};

    // With the default values the full turn ends this loop: at 25 degrees per second squared, one
    // turn brings the speed to about 134, far below 720.
    for (float turned = 0; speed < maxSpinSpeed && turned < kFullTurn;) {
        speed += kStep * spinAcceleration;
        turned += speed * kStep;
        angle_ += speed * kStep;
        co_yield NextFrame{};
    }

    const float stride = speed * kStep;
    // Lasts one to three seconds at least, and for as long as the answer is missing, so reward_
    // can be read safely below.
    for (float rotationTime = Random::Range(1.0f, 3.0f); !reward_ || rotationTime > 0;) {
        rotationTime -= Time::Delta();
        angle_ += stride;
        co_yield NextFrame{};
    }

    const auto sectors = rewardSet->GetActiveElements<FortuneWheelReward>();
    const auto found = std::ranges::find(sectors, *reward_, &FortuneWheelReward::Value);
    // Null when no sector shows the drawn amount; the wheel then still stops, but no icon plays
    // its win.
    const Ref<FortuneWheelReward> winner = found != sectors.end() ? *found : nullptr;
    // The middle of the winning sector. With 8 sectors each is 45 degrees wide, so the one at
    // index 2 gives 2.5 * 45 = 112.5.
    const float offset =
        (static_cast<float>(found - sectors.begin()) + 0.5f) * kFullTurn / static_cast<float>(rewardsAmount);

    // Slowing down takes the one turn that speeding up took, so it begins as the winner passes the pointer. Running on
    // to there spares the wheel a visible jump.
    for (float ahead = glm::mod(-offset - angle_, float{kFullTurn}); ahead > stride / 2; ahead -= stride) {
        angle_ += stride;
        co_yield NextFrame{};
    }
    // Removes what is left, at most half a stride, and keeps the angle from growing from spin to
    // spin.
    angle_ = -offset;
    // Speed drops before each move, where speeding up raised it first, so this covers one stride
    // less than the way up and rests within a stride of the middle.
    while (speed > 0) {
        speed = std::max(speed - kStep * spinAcceleration, 0.0f);
        angle_ += speed * kStep;
        co_yield NextFrame{};
    }

    if (winner) winner->SetVictorious();
    UpdateTexts();
    spinButton->interactable = true;
    SetCloseButtonActive(true);
    // The balance is redrawn only now, so the text does not give the prize away while the wheel
    // turns.
    UpdateKovits();
}

void FortuneWheelWindow::Draw() {
    UpdateKovits();
    loadingState->SetActive(false);
    readyState->SetActive(true);
    rewardSet->SetUp<FortuneWheelReward>(GetRewards());
    // Not zero: this may run after the frame's own step, and the wheel would be drawn upright for once.
    rewardSet->GetTransform().SetLocalEulerAngles({0, 0, angle_});
    // Also undoes what a spin cut short by closing the window left behind, a disabled button and a
    // hidden close button.
    spinButton->interactable = true;
    SetCloseButtonActive(true);

    const int step = kFullTurn / rewardsAmount;
    // Whole degrees: 8 sectors give a step of 45 and rotations of 22, 67, 112 and so on up to 337.
    // rewardsAmount must not be 0.
    int rotation = step / 2;
    for (FortuneWheelReward* sector : rewardSet->GetActiveElements<FortuneWheelReward>()) {
        sector->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(rotation)});
        rotation += step;
    }
    UpdateTexts();
}

const std::vector<int>& FortuneWheelWindow::GetRewards() {
    numbersBuffer_.clear();
    const InstantLotteryConfig* config = UsableConfig();
    if (!config) {
        Log::Error("Lottery config not found! Make sure you have uploaded LotteryConfig to Playfab!");
        return numbersBuffer_;
    }
    numbersBuffer_.push_back(config->possibleRewards.front().amount);
    // The range repeats until the wheel is full. A main prize of 100 with consolation prizes from
    // 1 to 3 gives 100, 1, 2, 3, 1, 2, 3, 1 before the shuffle.
    for (int prize = config->minConsolatoryPrize; std::ssize(numbersBuffer_) < rewardsAmount;) {
        numbersBuffer_.push_back(prize);
        prize = prize < config->maxConsolatoryPrize ? prize + 1 : config->minConsolatoryPrize;
    }
    ExtentionMethods::Shuffle(numbersBuffer_);
    return numbersBuffer_;
}

void FortuneWheelWindow::UpdateTexts() {
    const InstantLotteryConfig* config = UsableConfig();
    updatedCooldown_ = Cooldown();
    const bool onCooldown = *updatedCooldown_ > TimeSpan();
    cooldownText->Owner().SetActive(config && onCooldown);
    cooldownText->SetText(VantorFramework::Utils::UIExtentions::ToTimerString(*updatedCooldown_));
    spinButton->Owner().SetActive(config && !onCooldown);
    limitText->Owner().SetActive(config != nullptr);
    if (unavailableState) unavailableState->SetActive(!config);
    if (!config) return;

    // Attempts used, not left: 5 allowed with 3 left shows 2/5.
    const int used =
        SaturatingSubtract(config->maximumAttempts, Lotteries::Instant().GetLotteryAttemptsLeft(LOTTERY_ID));
    limitText->SetText(fmt::format("{}/{}", used, config->maximumAttempts));
}

void FortuneWheelWindow::UpdateKovits() {
    kovitsText->SetText(std::to_string(wallet_->Credits().Value()));
}

}  // namespace TovarinSDK::FortuneWheel
