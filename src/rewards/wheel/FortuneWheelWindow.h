#pragma once

#include <optional>
#include <vector>

#include "base/time/TimeSpan.h"
#include "core/services/rewards/IWalletManager.h"
#include "rewards/wheel/FortuneWheelReward.h"
#include "ui/lists/ElementSet.h"
#include "ui/windows/Window.h"

namespace TovarinSDK::FortuneWheel {

/// The screen of one instant lottery: a rewarded ad buys a spin, the server draws the prize, and the wheel comes to
/// rest on it. It starts the lottery service, and needs the app's ads, wallet and notifications modules.
class FortuneWheelWindow final : public VantorFramework::Windows::Window {
public:
    /// Also the placement of its ads.
    static constexpr char LOTTERY_ID[] = "fortune_wheel";

    Ref<SceneObject> loadingState;
    Ref<SceneObject> readyState;
    /// The wheel. The pointer is wherever a sector points that is not rotated.
    Ref<VantorFramework::Utils::UI::ElementSet> rewardSet;
    int rewardsAmount = 8;
    /// In degrees and seconds, though a spin takes one physics step's worth of them each frame. It lands true only when
    /// speeding up takes a whole turn, so the top speed must be out of reach within one.
    float maxSpinSpeed = 720;
    float spinAcceleration = 25;
    Ref<Text> kovitsText;
    Ref<Text> limitText;
    Ref<Text> cooldownText;
    Ref<Button> spinButton;
    /// Optional. Shown while the backend's configuration makes no wheel.
    Ref<SceneObject> unavailableState;

    void OnAppInitialized() override;
    void OnStartShowing() override;
    void OnFrame() override;

private:
    void OnPause();
    void OnSpinClick();
    void Spin(unsigned spin);
    Routine SpinRoutine();

    void Draw();
    /// Shuffled anew at each call. Empty, with an error in the log, without a usable configuration.
    const std::vector<int>& GetRewards();
    void UpdateTexts();
    void UpdateKovits();

    float angle_ = 0;
    /// Of the spin in progress; absent until the server has told it.
    std::optional<int> reward_;
    /// Counts the spins begun: only the latest one's answer acts on the wheel, since the player may have backed out of
    /// an earlier one and spun again.
    unsigned spin_ = 0;
    /// The cooldown that the texts show.
    std::optional<TimeSpan> updatedCooldown_;
    Ref<IWalletManager> wallet_;
    std::vector<int> numbersBuffer_;

    DESCRIBE(FortuneWheelWindow, (Window), loadingState, readyState, rewardSet, rewardsAmount, maxSpinSpeed,
             spinAcceleration, kovitsText, limitText, cooldownText, spinButton, unavailableState)
};

}  // namespace TovarinSDK::FortuneWheel
