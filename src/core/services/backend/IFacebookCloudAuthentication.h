#pragma once

#include <memory>

#include "base/events/Event.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/services/backend/CloudActionResult.h"
#include "core/services/backend/FacebookProfile.h"

namespace VantorFramework::Core {

/// Ties the player's social account to the backend account.
class IFacebookCloudAuthentication : public virtual IModule {
public:
    /// Null when none is linked.
    virtual std::shared_ptr<FacebookProfile> Profile() const = 0;

    virtual IPromise<std::shared_ptr<FacebookProfile>> LinkAccount() = 0;
    virtual IPromise<> UnlinkAccount() = 0;

    /// Logs in to the backend through the social account.
    virtual IPromise<CloudActionResult> Login() = 0;
    virtual bool IsLinked() const = 0;

    Event<> OnLogin;

    DESCRIBE(IFacebookCloudAuthentication, (IModule))
};

}  // namespace VantorFramework::Core
