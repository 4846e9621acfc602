#pragma once

#include "core/services/rewards/IOfferWall.h"
#include "engine/canvas/controls/Button.h"

namespace VantorFramework::OfferWall {

/// Opens an outside vendor's offer wall while that has an offer. It hides itself in an app without one.
class OpenOfferWallButton final : public Component {
public:
    Ref<SceneObject> loadingState;
    Ref<SceneObject> readyState;
    Ref<Button> openOfferButton;

    void OnStart() override;

private:
    void FindOfferWall();
    void IsOfferAvailableOnOnValueChanged(bool available);
    void OnOpenClick();

    Ref<IOfferWall> offerWall_;

    DESCRIBE(OpenOfferWallButton, (Component), loadingState, readyState, openOfferButton)
};

}  // namespace VantorFramework::OfferWall
