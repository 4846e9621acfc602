#pragma once

#include <optional>
#include <string>

#include "core/modules/Module.h"
#include "core/records/Wallet.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IWalletManager.h"

namespace VantorFramework::WalletManager {

/// The kept copy of the wallet: the backend's record and the player it belongs to. It is stored under the record's own
/// name, so that a copy kept before it named its player still reads.
struct Wallet : SharedData::Wallet {
    /// None in a copy kept before it named its player: that copy is the device's own player's.
    std::optional<std::string> player;

    DESCRIBE(Wallet, (SharedData::Wallet), player)
};

/// The player's Kovit balance, read at the start, on every resume and when a login puts another player in place. The
/// backend owns it; the copy kept here only bridges a failed read, and only for the player it belongs to: the balance
/// shown is always the shown player's, 0 while none of theirs is known. A reply is applied only when no later read or
/// handed balance has been applied before it.
class WalletManager final : public Core::Module, public Core::IWalletManager {
public:
    /// Resolves once the reply is applied. Never rejects: a failed read shows the last known balance.
    Core::IPromise<> Refresh() override;
    void ForceRefresh(int amount) override;
    Core::IStatefulEvent<int>& Credits() override { return credits_; }
    std::optional<std::string> Country() const override;

private:
    Core::IPromise<> GetInitPromise() override;

    /// The player of the profile held; empty without one.
    std::string ShownPlayer() const;
    bool KeepsShownPlayers() const { return wallet_.player == ShownPlayer(); }
    /// Sets `Credits` to the kept balance of the player shown.
    void Show();
    /// Names the player of a copy kept before copies named one.
    void ClaimOldCopy();
    void Auth_OnLogin();
    void Auth_OnPlayerChanged();

    Core::StatefulEvent<int> credits_;
    Wallet wallet_;
    /// Reads and handed balances, counted in the order they began; and the one that `wallet_` comes from.
    unsigned changes_ = 0;
    unsigned shownChange_ = 0;
    Ref<Core::ICloudScriptManager> cloudScriptManager_;
    Ref<Core::ICloudAuthentication> auth_;

    DESCRIBE(WalletManager, (Core::Module, Core::IWalletManager))
    ATTRIBUTES(Core::DependsOn<Core::ICloudScriptManager>())
};

}  // namespace VantorFramework::WalletManager
