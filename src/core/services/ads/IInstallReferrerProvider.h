#pragma once

#include <string>

#include "base/time/DateTime.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// The link that led the player to install the app.
struct InstallReferrer {
    std::string referrer;
    DateTime clickTime;
    DateTime installTime;
};

class IInstallReferrerProvider : public virtual IModule {
public:
    virtual IPromise<InstallReferrer> GetReferrer() = 0;

    DESCRIBE(IInstallReferrerProvider, (IModule))
};

}  // namespace VantorFramework::Core
