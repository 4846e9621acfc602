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
    ClaimOldCopy();
    if (auth_) {
        auth_->OnPlayerChanged.Add(this, &WalletManager::Auth_OnPlayerChanged);
        auth_->OnLogin.Add(this, &WalletManager::Auth_OnLogin);
    }
    return Refresh();
}

IPromise<> WalletManager::Refresh() {
    const auto promise = Promise<>::Create();
    const auto apply = [this, promise, read = ++changes_](const CloudScriptResult<SharedData::ServerWallet>& result) {
        // The session answers only while the player asked for is the one logged in, who is the one shown.
        if (result.Ok() && result.reply.rubyCredits) {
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
    if (!wallet || !wallet->rubyCredits || IsOlder(sending.order, wallet->version, byVersion)) {
        // Of two balances ordered by when they were sent, the server may have taken the earlier one last.
        return wallet && wallet->rubyCredits && byVersion ? Promise<>::Resolved() : Refresh();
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
    wallet_.rubyCredits = *wallet.rubyCredits;
    wallet_.country = wallet.country;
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
    credits_.SetValue(KeepsShownPlayers() ? wallet_.rubyCredits : 0);
}

void WalletManager::ClaimOldCopy() {
    // A copy that names no player is the device's own player's, who is the one shown once a login by the device has
    // gone through; until then whose it is cannot be told, and it is not shown.
    if (wallet_.player || (auth_ && auth_->LoggedInCustomId().empty())) return;
    wallet_.player = ShownPlayer();
    App().Serializator()->Serialize(wallet_);
}

void WalletManager::Auth_OnLogin() {
    if (wallet_.player) return;
    ClaimOldCopy();
    if (wallet_.player) Show();
}

void WalletManager::Auth_OnPlayerChanged() {
    // Never a moment with the last player's balance on show: the new one's kept balance, if any, until the read.
    Show();
    Refresh();
}

}  // namespace VantorFramework::WalletManager
