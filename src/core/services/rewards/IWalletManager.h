#pragma once

#include <string>

#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/observable/StatefulEvent.h"

namespace VantorFramework::Core {

/// The player's balance of the rewards currency. The backend owns it.
class IWalletManager : public virtual IModule {
public:
    virtual IPromise<> Refresh() = 0;

    /// Takes the balance that a rewarding cloud function returned.
    virtual void ForceRefresh(int amount) = 0;

    virtual IStatefulEvent<int>& Credits() = 0;

    /// As the backend reports it.
    virtual std::string Country() const = 0;

    DESCRIBE(IWalletManager, (IModule))
};

}  // namespace VantorFramework::Core
