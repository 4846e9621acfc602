/*
 * Draws a wheel sector's amount and icon, and scales the icon along a curve when the sector wins.
 */
#include "rewards/wheel/FortuneWheelReward.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Time.h"

namespace TovarinSDK::FortuneWheel {
namespace {

constexpr float kVictorySeconds = 0.5f;

}  // namespace

void FortuneWheelReward::OnSetUp(const int& reward) {
    rewardIcon->GetTransform().SetLocalScale(Vec3(1));
    rewardAmount->SetText(std::to_string(reward));
    const auto own = std::ranges::find(iconsMap, reward, &KovitIcon::amount);
    rewardIcon->sprite = own != iconsMap.end() ? own->icon : iconsMap.at(0).icon;
}

Routine FortuneWheelReward::VictoryRoutine() {
    for (float t = 0; t < 1;) {
        t += Time::Delta() / kVictorySeconds;
        rewardIcon->GetTransform().SetLocalScale(Vec3(victoryCurve.Evaluate(t)));
        co_yield NextFrame{};
    }
    // The last step evaluates the curve at 1 or beyond, where it need not give 1, so the normal
    // size is restored here.
    rewardIcon->GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace TovarinSDK::FortuneWheel
