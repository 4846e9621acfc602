#pragma once

#include <memory>

#include "core/services/rewards/ICustomOfferWall.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/lists/Element.h"
#include "ui/widgets/AsyncButton.h"
#include "ui/widgets/DownloadabeRawImage.h"

namespace VantorFramework::Tovarin::UI {

/// One offer in a list. Its countdown follows the clock; all else changes only when it is set up again.
class OfferView final : public Utils::UI::ElementFor<std::shared_ptr<SharedData::OfferData>> {
public:
    std::shared_ptr<Texture> defaultIcon;
    Ref<Utils::UI::DownloadabeRawImage> icon;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> rewardText;
    Ref<Text> timerText;
    Ref<Text> statusText;
    Ref<Utils::UI::AsyncButton> acceptButton;
    Ref<Utils::UI::AsyncButton> claimRewardButton;
    Ref<SceneObject> completedState;
    Ref<Button> gameIconButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetUp(const std::shared_ptr<SharedData::OfferData>& value) override;
    void UpdateTimer();
    void OnTick(std::int64_t) { UpdateTimer(); }
    void ShowAgain() { SetUp(Value()); }

    /// Both always resolve, so that their button stops loading.
    IPromise<> Accept();
    IPromise<> ClaimReward();
    void OnGameIconClick();

    Ref<ICustomOfferWall> offerWall_;

    DESCRIBE(OfferView, (Element), defaultIcon, icon, titleText, descriptionText, rewardText, timerText, statusText,
             acceptButton, claimRewardButton, completedState, gameIconButton)
};

}  // namespace VantorFramework::Tovarin::UI
