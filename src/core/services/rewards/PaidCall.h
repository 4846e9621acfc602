#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "core/async/Promise.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "core/services/rewards/IWalletManager.h"

namespace VantorFramework::Core {

/// The balance that a reply carries, in a `wallet` field of its own or of the record it may hold.
template <class Reply>
std::optional<SharedData::ServerWallet> WalletIn(const Reply& reply) {
    if constexpr (requires {
                      reply.has_value();
                      *reply;
                  }) {
        return reply ? WalletIn(*reply) : std::nullopt;
    } else if constexpr (requires { reply.wallet; }) {
        return reply.wallet;
    } else {
        return std::nullopt;
    }
}

/// Runs a cloud function that may pay or charge, and leaves the server's balance on show by the time the call settles:
/// the one its reply carries when it is not older than the one shown, else one read back. What the call changed
/// besides the balance is the caller's to read back when the reply went wrong. Without a wallet it is a plain call.
template <class Reply, class Args>
IPromise<CloudScriptResult<Reply>> ExecutePaidCall(ICloudScriptManager& scripts, const Ref<IWalletManager>& wallet,
                                                   const std::string& method, const Args& args) {
    if (!wallet) return scripts.ExecuteCloudScript<Reply>(method, args, true);
    const IWalletManager::Sending sending = wallet->BeginChange();
    const auto settled = Promise<CloudScriptResult<Reply>>::Create();
    scripts.ExecuteCloudScript<Reply>(method, args, true).Done([wallet, sending, settled](const auto& result) {
        wallet->EndChange(sending, result.Ok() ? WalletIn(result.reply) : std::nullopt).Always([settled, result] {
            settled.Resolve(result);
        });
    });
    return settled;
}

}  // namespace VantorFramework::Core
