#pragma once

#include "core/async/Promise.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

class IRateUsManager : public virtual IModule {
public:
    /// False at once when the player has rated before. Otherwise shows the prompt, and is pending until the player
    /// rates.
    virtual IPromise<bool> TryToRateUs() = 0;

    DESCRIBE(IRateUsManager, (IModule))
};

}  // namespace VantorFramework::Core
