#include "services/backend/wallet/WalletManager.h"

#include "core/app/IApp.h"
#include "core/app/IBoot.h"
#include "core/services/device/ISerializator.h"

namespace VantorFramework::WalletManager {

using namespace Core;
using SharedData::Wallet;

IPromise<> WalletManager::GetInitPromise() {
    App().Boot()->OnResumed.Add(this, [this] { Refresh(); });
    cloudScriptManager_ = App().GetModule<ICloudScriptManager>();
    if (App().Serializator()->Exists<Wallet>()) App().Serializator()->Deserialize(wallet_);
    return Refresh();
}

IPromise<> WalletManager::Refresh() {
    const auto promise = Promise<>::Create();
    const auto apply = [this, promise, read = ++changes_](const CloudScriptResult<Wallet>& result) {
        // A later read or a balance handed over since has overtaken this reply, which may be of an older balance.
        if (read < shownChange_) return promise.Resolve();
        if (result.Ok()) {
            shownChange_ = read;
            wallet_ = result.reply;
            App().Serializator()->Serialize(wallet_);
        }
        credits_.SetValue(wallet_.rubyCredits);
        promise.Resolve();
    };
    cloudScriptManager_->ExecuteCloudScript<Wallet>("GetWallet", RawJson{"{}"}).Always(Bind(apply));
    return promise;
}

void WalletManager::ForceRefresh(int amount) {
    shownChange_ = ++changes_;
    credits_.SetValue(amount);
    wallet_.rubyCredits = amount;
    App().Serializator()->Serialize(wallet_);
}

}  // namespace VantorFramework::WalletManager
