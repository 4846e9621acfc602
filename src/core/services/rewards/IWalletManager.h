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
    /// Of a call that may change the balance: when it was sent, counted with the wallet's own reads, and for whom.
    struct Sending {
        unsigned order = 0;
        std::string player;
    };

    virtual IPromise<> Refresh() = 0;

    /// Takes a balance as the latest, whatever is in flight.
    virtual void ForceRefresh(int amount) = 0;

    /// To be taken as a call that may pay or charge is sent.
    virtual Sending BeginChange() = 0;
    /// Takes the balance that such a call's reply carried, unless a later one is shown already; with none, or when
    /// which is the later cannot be told, the balance is read again. Nothing for a player no longer shown. Resolves
    /// once the balance shown is the one to keep; never rejects.
    virtual IPromise<> EndChange(const Sending& sending, const std::optional<SharedData::ServerWallet>& wallet) = 0;

    virtual IStatefulEvent<int>& Credits() = 0;

    /// As the backend reports it; none before the first read, and when it gave none.
    virtual std::optional<std::string> Country() const = 0;

    DESCRIBE(IWalletManager, (IModule))
};

}  // namespace VantorFramework::Core
