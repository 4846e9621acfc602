#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "rewards/Rewards.h"

namespace TovarinSDK::UI {

/// Opens the tracker's window for a tap. When the rewards are not on offer it deactivates its object, and leaves it so.
class OpenProgressTrackerButton final : public Component, public IPointerClickHandler {
public:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent&) override;

    DESCRIBE(OpenProgressTrackerButton, (Component))
};

}  // namespace TovarinSDK::UI
