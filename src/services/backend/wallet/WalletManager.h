#pragma once

#include <optional>
#include <string>

#include "core/modules/Module.h"
#include "core/records/Wallet.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IWalletManager.h"

namespace VantorFramework::WalletManager {

/// The player's Kovit balance, read at the start and on every resume. The backend owns it; the copy kept here only
/// bridges a failed read. A reply is applied only when no later read or handed balance has been applied before it.
class WalletManager final : public Core::Module, public Core::IWalletManager {
public:
    /// Resolves once the reply is applied. Never rejects: a failed read shows the last known balance.
    Core::IPromise<> Refresh() override;
    void ForceRefresh(int amount) override;
    Core::IStatefulEvent<int>& Credits() override { return credits_; }
    std::optional<std::string> Country() const override { return wallet_.country; }

private:
    Core::IPromise<> GetInitPromise() override;

    Core::StatefulEvent<int> credits_;
    SharedData::Wallet wallet_;
    /// Reads and handed balances, counted in the order they began; and the one that `wallet_` comes from.
    unsigned changes_ = 0;
    unsigned shownChange_ = 0;
    Ref<Core::ICloudScriptManager> cloudScriptManager_;

    DESCRIBE(WalletManager, (Core::Module, Core::IWalletManager))
    ATTRIBUTES(Core::DependsOn<Core::ICloudScriptManager>())
};

}  // namespace VantorFramework::WalletManager
