#pragma once

#include <memory>
#include <string>

#include "base/lifetime/Tracked.h"
#include "core/services/backend/ICloudProfile.h"
#include "core/services/device/INetworkManager.h"
#include "services/backend/BackendCalls.h"

namespace VantorFramework::Playfab {

/// The player as the last login described them. Only that description is stored on the device.
class PlayfabProfile final : public Tracked, public ICloudProfile {
public:
    PlayfabProfile() = default;

    /// Starts the download of the player's picture.
    PlayfabProfile(Backend::LoginPayload info, Ref<INetworkManager> net);

    std::string Id() const override;
    std::string DisplayName() const override;
    std::shared_ptr<Core::FacebookProfile> FacebookProfile() override;
    IPromise<std::shared_ptr<Texture>> Avatar() const override { return avatar_; }
    void UnlinkFacebookProfile() override;
    bool LinkedToFacebook() const override;
    void LinkFacebookProfile(std::shared_ptr<Core::FacebookProfile> facebookProfile) override;

    void SetName(const std::string& displayName);

private:
    Backend::LoginPayload info_;
    Promise<std::shared_ptr<Texture>> avatar_;
    std::shared_ptr<Core::FacebookProfile> facebookProfile_;

    DESCRIBE(PlayfabProfile, (ICloudProfile), info_)
};

}  // namespace VantorFramework::Playfab
