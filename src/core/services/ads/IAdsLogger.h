#pragma once

#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// Marks the module that counts rewarded-ad requests and reports them to the backend. It needs no calls.
class IAdsLogger : public virtual IModule {
public:
    DESCRIBE(IAdsLogger, (IModule))
};

}  // namespace VantorFramework::Core
