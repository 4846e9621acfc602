#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "rewards/Rewards.h"

namespace TovarinSDK::FortuneWheel {

/// Opens the wheel for a tap, and counts its cooldown down.
class ShowFortuneWheelButton final : public Component, public IPointerClickHandler {
public:
    /// Optional. Empty while the wheel can be spun.
    Ref<Text> cooldownText;

    void OnEnable() override { StartCooldown(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void StartCooldown();
    Routine CooldownRoutine();

    DESCRIBE(ShowFortuneWheelButton, (Component), cooldownText)
};

}  // namespace TovarinSDK::FortuneWheel
