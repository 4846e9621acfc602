#pragma once

#include <cstdint>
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
/// shown is always the shown player's, 0 while none of theirs is known. A balance, read or carried by a paying call's
/// reply, is applied only when it is not older than the one shown: by the server's count of ledger changes when both
/// have one, else by when their calls were sent, and then a paying call's balance that loses is read again, since the
/// server may have served it last.
class WalletManager final : public Core::Module, public Core::IWalletManager {
public:
    /// Resolves once the reply is applied. Never rejects: a failed read, or a reply that gives no balance, shows the
    /// last known balance.
    Core::IPromise<> Refresh() override;
    void ForceRefresh(int amount) override;
    Sending BeginChange() override;
    IPromise<> EndChange(const Sending& sending, const std::optional<SharedData::ServerWallet>& wallet) override;
    Core::IStatefulEvent<int>& Credits() override { return credits_; }
    std::optional<std::string> Country() const override;

private:
    Core::IPromise<> GetInitPromise() override;

    /// The player of the profile held; empty without one.
    std::string ShownPlayer() const;
    bool KeepsShownPlayers() const { return wallet_.player == ShownPlayer(); }
    /// Sets `Credits` to the kept balance of the player shown.
    void Show();
    /// Whether a balance of the shown player's, from a call sent as `order`, is older than the one applied; and whether
    /// that was told by the server's count.
    bool IsOlder(unsigned order, const std::optional<std::int64_t>& version, bool& byVersion) const;
    void Apply(const SharedData::ServerWallet& wallet, unsigned order);
    /// Names the player of a copy kept before copies named one.
    void ClaimOldCopy();
    void Auth_OnLogin();
    void Auth_OnPlayerChanged();

    Core::StatefulEvent<int> credits_;
    Wallet wallet_;
    /// Reads and handed balances, counted in the order they began; and the one that `wallet_` comes from.
    unsigned changes_ = 0;
    unsigned shownChange_ = 0;
    /// The server's count of ledger changes that `wallet_` comes with, and whose ledger that is.
    std::optional<std::int64_t> shownVersion_;
    std::string versionPlayer_;
    Ref<Core::ICloudScriptManager> cloudScriptManager_;
    Ref<Core::ICloudAuthentication> auth_;

    DESCRIBE(WalletManager, (Core::Module, Core::IWalletManager))
    ATTRIBUTES(Core::DependsOn<Core::ICloudScriptManager>())
};

}  // namespace VantorFramework::WalletManager
