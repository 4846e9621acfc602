#pragma once

#include <memory>
#include <string>

#include "base/types/Describe.h"
#include "core/async/Promise.h"
#include "core/services/backend/FacebookProfile.h"
#include "engine/render/Texture.h"

namespace VantorFramework::Core {

/// The logged-in player, as the backend knows them.
class ICloudProfile {
public:
    virtual ~ICloudProfile() = default;

    virtual std::string Id() const = 0;
    virtual std::string DisplayName() const = 0;

    /// Null when no social account is linked.
    virtual std::shared_ptr<Core::FacebookProfile> FacebookProfile() = 0;

    /// Empty for a profile that was read back from the device; pending for ever for a player without a picture.
    virtual IPromise<std::shared_ptr<Texture>> Avatar() const = 0;

    virtual void UnlinkFacebookProfile() = 0;
    virtual bool LinkedToFacebook() const = 0;
    virtual void LinkFacebookProfile(std::shared_ptr<Core::FacebookProfile> facebookProfile) = 0;

    DESCRIBE(ICloudProfile, ())
};

}  // namespace VantorFramework::Core
