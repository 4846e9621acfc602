#include "services/backend/wallet/WalletManager.h"

#include <algorithm>

#include "core/app/IApp.h"
#include "core/app/IBoot.h"
#include "core/services/device/ISerializator.h"

namespace VantorFramework::WalletManager {

using namespace Core;

IPromise<> WalletManager::GetInitPromise() {
    App().Boot()->OnResumed.Add(this, [this] { Refresh(); });
    cloudScriptManager_ = App().GetModule<ICloudScriptManager>();
    auth_ = App().GetModule<ICloudAuthentication>();
    if (App().Serializator()->Exists<Wallet>()) App().Serializator()->Deserialize(wallet_);
    // A copy that names no player is the device's own player's, who is the one shown once the start's login by the
    // device has gone through; otherwise whose it is cannot be told, and it is not shown.
    if (!wallet_.player && (!auth_ || !auth_->LoggedInCustomId().empty())) wallet_.player = ShownPlayer();
    if (auth_) {
        auth_->OnLogin.Add(this, &WalletManager::Auth_OnPlayerChanged);
        auth_->OnLogout.Add(this, &WalletManager::Auth_OnPlayerChanged);
    }
    creditsPlayer_ = ShownPlayer();
    return Refresh();
}

IPromise<> WalletManager::Refresh() {
    const auto promise = Promise<>::Create();
    const auto apply = [this, promise, read = ++changes_,
                        player = ShownPlayer()](const CloudScriptResult<SharedData::ServerWallet>& result) {
        // A reply is only given to the player it was asked for, who may no longer be the one shown.
        if (result.Ok() && player == ShownPlayer()) {
            bool byVersion = false;
            if (!IsOlder(read, result.reply.version, byVersion)) Apply(result.reply, read);
        }
        Show();
        promise.Resolve();
    };
    cloudScriptManager_->ExecuteCloudScript<SharedData::ServerWallet>("GetWallet", RawJson{"{}"}).Always(Bind(apply));
    return promise;
}

void WalletManager::ForceRefresh(int amount) {
    shownChange_ = ++changes_;
    shownVersion_.reset();
    // The country of another player's copy is not this player's.
    if (!KeepsShownPlayers()) wallet_ = {{.country = std::nullopt}, ShownPlayer()};
    wallet_.rubyCredits = amount;
    App().Serializator()->Serialize(wallet_);
    Show();
}

IWalletManager::Sending WalletManager::BeginChange() {
    return {++changes_, ShownPlayer()};
}

IPromise<> WalletManager::EndChange(const Sending& sending, const std::optional<SharedData::ServerWallet>& wallet) {
    if (sending.player != ShownPlayer()) return Promise<>::Resolved();
    bool byVersion = false;
    if (!wallet || IsOlder(sending.order, wallet->version, byVersion)) {
        // Of two balances ordered by when they were sent, the server may have taken the earlier one last.
        return wallet && byVersion ? Promise<>::Resolved() : Refresh();
    }
    Apply(*wallet, sending.order);
    Show();
    return Promise<>::Resolved();
}

bool WalletManager::IsOlder(unsigned order, const std::optional<std::int64_t>& version, bool& byVersion) const {
    // Another player's copy, or none, is no balance of this player's to keep.
    if (!KeepsShownPlayers()) return false;
    byVersion = version && shownVersion_ && versionPlayer_ == ShownPlayer();
    return byVersion ? *version < *shownVersion_ : order < shownChange_;
}

void WalletManager::Apply(const SharedData::ServerWallet& wallet, unsigned order) {
    shownChange_ = std::max(shownChange_, order);
    shownVersion_ = wallet.version;
    versionPlayer_ = ShownPlayer();
    static_cast<SharedData::Wallet&>(wallet_) = wallet;
    wallet_.player = ShownPlayer();
    App().Serializator()->Serialize(wallet_);
}

std::optional<std::string> WalletManager::Country() const {
    return KeepsShownPlayers() ? wallet_.country : std::nullopt;
}

std::string WalletManager::ShownPlayer() const {
    const auto profile = auth_ ? auth_->Profile() : nullptr;
    return profile ? profile->Id() : "";
}

void WalletManager::Show() {
    creditsPlayer_ = ShownPlayer();
    credits_.SetValue(KeepsShownPlayers() ? wallet_.rubyCredits : 0);
}

void WalletManager::Auth_OnPlayerChanged() {
    if (ShownPlayer() == creditsPlayer_) return;
    // Never a moment with the last player's balance on show: the new one's kept balance, if any, until the read.
    Show();
    if (!creditsPlayer_.empty()) Refresh();
}

}  // namespace VantorFramework::WalletManager
