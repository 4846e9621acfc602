#pragma once

#include "core/async/Promise.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

class IPrivacyPolicyProvider : public virtual IModule {
public:
    /// Whether the player has accepted the privacy policy.
    virtual bool IsInCompliance() const = 0;

    /// Asks the player when that is needed. True once the policy is accepted, and at once when it was accepted before.
    virtual IPromise<bool> Comply() = 0;

    DESCRIBE(IPrivacyPolicyProvider, (IModule))
};

}  // namespace VantorFramework::Core
