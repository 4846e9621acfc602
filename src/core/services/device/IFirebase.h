#pragma once

#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// Marks the module that starts the mobile-backend kit.
class IFirebase : public virtual IModule {
public:
    DESCRIBE(IFirebase, (IModule))
};

}  // namespace VantorFramework::Core
