#pragma once

#include <optional>
#include <string>

#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/observable/StatefulEvent.h"
#include "core/records/Wallet.h"

namespace VantorFramework::Core {

/// The player's balance of the rewards currency. The backend owns it.
class IWalletManager : public virtual IModule {
public:
    virtual IPromise<> Refresh() = 0;

    /// Takes the balance that a rewarding cloud function returned.
    virtual void ForceRefresh(int amount) = 0;

    /// The same for a reply that may lack its wallet: the balance then stays as it is, and is read again.
    void TakeBalance(const std::optional<SharedData::Wallet>& wallet) {
        if (wallet) return ForceRefresh(wallet->rubyCredits);
        Refresh();
    }

    virtual IStatefulEvent<int>& Credits() = 0;

    /// As the backend reports it; none before the first read, and when it gave none.
    virtual std::optional<std::string> Country() const = 0;

    DESCRIBE(IWalletManager, (IModule))
};

}  // namespace VantorFramework::Core
