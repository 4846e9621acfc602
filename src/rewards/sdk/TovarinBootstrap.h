#pragma once

#include "engine/scene/Component.h"
#include "rewards/Rewards.h"

namespace TovarinSDK {

/// Starts the SDK from a scene. Its object carries the scene's ways into the rewards, and is hidden until the SDK has
/// booted and whenever the rewards are not on offer.
class TovarinBootstrap final : public Component {
public:
    void OnCreate() override;

private:
    void OnInitialized();
    void OnLiveChanged(bool live);
    void ShowIfOnOffer();

    DESCRIBE(TovarinBootstrap, (Component))
};

}  // namespace TovarinSDK
