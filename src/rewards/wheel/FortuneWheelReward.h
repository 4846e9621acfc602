#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "rewards/Rewards.h"
#include "ui/lists/Element.h"

namespace TovarinSDK::FortuneWheel {

/// One sector of the wheel. Its value is the amount that it pays.
class FortuneWheelReward final : public VantorFramework::Utils::UI::ElementFor<int> {
public:
    struct KovitIcon {
        int amount = 0;
        std::shared_ptr<Sprite> icon;

        DESCRIBE(KovitIcon, (), amount, icon)
    };

    Ref<Image> rewardIcon;
    Ref<Text> rewardAmount;
    /// The icon's scale over a win, from time 0 to 1.
    Curve victoryCurve;
    /// Needs at least one entry: the first also stands for every amount that has none.
    std::vector<KovitIcon> iconsMap;

    void SetVictorious() { StartRoutine(VictoryRoutine()); }

private:
    void OnSetUp(const int& reward) override;
    Routine VictoryRoutine();

    DESCRIBE(FortuneWheelReward, (VantorFramework::Utils::UI::Element), rewardIcon, rewardAmount, victoryCurve,
             iconsMap)
};

}  // namespace TovarinSDK::FortuneWheel
