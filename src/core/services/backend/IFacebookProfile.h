#pragma once

#include <memory>

#include "base/events/Event.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/services/backend/FacebookProfile.h"

namespace VantorFramework::Core {

/// The session with the social network itself.
class IFacebookProfile : public virtual IModule {
public:
    Event<std::shared_ptr<FacebookProfile>> OnLogin;

    /// Null when logged out.
    virtual std::shared_ptr<FacebookProfile> Profile() const = 0;

    virtual IPromise<FacebookAuthResult> Login() = 0;
    virtual void Logout() = 0;

    DESCRIBE(IFacebookProfile, (IModule))
};

}  // namespace VantorFramework::Core
