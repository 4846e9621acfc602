#include "playtest/play/RelaunchReferee.h"

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "base/text/NumberText.h"
#include "core/app/App.h"
#include "core/services/ads/IPrivacyPolicyProvider.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/device/ISerializator.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/save/SaveController.h"
#include "rewards/sdk/Tovarin.h"
#include "services/backend/wallet/WalletManager.h"
#include "ui/popups/PrivacyPolicyWindow.h"

namespace Playtest {
namespace {

using VantorFramework::Core::App;
using VantorFramework::Core::ICloudAuthentication;
using VantorFramework::Core::IPrivacyPolicyProvider;
using VantorFramework::Utils::UI::PrivacyPolicyWindow;

constexpr int kFramesToSettle = 30;

bool HasConsented() {
    if (!App<>::Initialized()) return false;
    const auto privacy = App<>::Core()->GetModule<IPrivacyPolicyProvider>();
    return privacy && privacy->IsInCompliance();
}

/// The balance that the app keeps for when the backend cannot be asked, and the player it is kept for.
std::shared_ptr<VantorFramework::WalletManager::Wallet> KeptWallet() {
    const auto storage = App<>::Initialized() ? App<>::Core()->Serializator() : nullptr;
    return storage ? storage->Deserialize<VantorFramework::WalletManager::Wallet>() : nullptr;
}

std::string PlayerLoggedIn() {
    const auto auth = App<>::Initialized() ? App<>::Core()->GetModule<ICloudAuthentication>() : nullptr;
    const auto profile = auth ? auth->Profile() : nullptr;
    return profile ? profile->Id() : "";
}

void Expect(const char* what, int before, int after) {
    if (after != before) throw Error(fmt::format("the restart changed the {} from {} to {}", what, before, after));
}

}  // namespace

void RelaunchReferee::Remember() {
    waiting_ = watchesKovits_ = true;
    relaunched_ = false;
    level_ = SaveController::GetCurrentLevel();
    money_ = SaveController::GetMoney();
    consented_ = HasConsented();
    kovits_ = Sight::KovitsShown();
    const auto kept = KeptWallet();
    keptKovits_ = kept ? kept->rubyCredits : 0;
    keptFor_ = kept ? kept->player.value_or("") : "";
}

bool RelaunchReferee::Check(const Sight& sight, std::optional<int> ledgerKovits) {
    if (!relaunched_) return false;
    // Once the player has left the first start screen, Kovits may have been earned that the app has yet to hear of.
    if (!waiting_ && sight.What() != Showing::Start) watchesKovits_ = false;
    // The Kovits are the backend's: the app may show what it showed or kept before, or what the backend holds now.
    // Only a balance shown for the player logged in counts: with none, the app shows nobody's. And only one that stays
    // a while: the label follows a change of player a frame late.
    const std::optional<int> shown = TovarinSDK::Tovarin::Connected().Value() ? Sight::KovitsShown() : std::nullopt;
    framesShown_ = shown && shown == lastShown_ ? framesShown_ + 1 : 0;
    lastShown_ = shown;
    if (framesShown_ >= kFramesToSettle && watchesKovits_) {
        watchesKovits_ = false;
        // A copy kept for another player, or for none, is not shown: the app shows 0 until the backend answers.
        const int kept = keptFor_ == PlayerLoggedIn() ? keptKovits_ : 0;
        if (shown != kovits_ && shown != kept && shown != ledgerKovits) {
            throw Error(fmt::format(
                "after the restart {} Kovits are shown; before it {} were shown and {} kept, and the ledger holds {}",
                *shown, kovits_ ? fmt::to_string(*kovits_) : "none", kept, ledgerKovits.value_or(0)));
        }
    }
    if (!waiting_) return false;
    const auto* consent = Scenes::Find<PrivacyPolicyWindow>(Inactive::Include);
    if (consented_ && consent && consent->IsShown()) throw Error("the restart asks again for the consent given before");

    // The first level scene once it has filled in its screens, which a pause may hold back, and before the player can
    // have changed anything; the boot may still be under way then.
    if (!sight.View() || sight.View().ui->versionText->GetText().empty()) return false;
    Expect("saved level", level_, SaveController::GetCurrentLevel());
    Expect("saved money", money_, SaveController::GetMoney());
    Expect("money shown", money_, sight.View().ui->moneySection->CurrentMoney());
    Expect("level shown", level_, ParseNumber<int>(sight.View().ui->currentLevelText->GetText()).value_or(0));
    if (consented_ && App<>::Initialized() && !HasConsented()) {
        throw Error("the restart forgot the consent to the privacy policy");
    }
    waiting_ = false;
    return true;
}

}  // namespace Playtest
