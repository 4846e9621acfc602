/*
 * Waits for the app to be ready, then writes the wallet's credits into the text and follows their
 * changes.
 */
#include "ui/widgets/WalletView.h"

#include "core/app/App.h"
#include "core/services/rewards/IWalletManager.h"

namespace VantorFramework::Utils::UI {

void WalletView::OnCreate() {
    App<>::InitPromise().Done(Bind([this] {
        const Ref<IWalletManager> wallet = App<>::Core()->GetModule<IWalletManager>();
        if (!wallet) return;
        // The current value is written first, so the text is right before any change comes.
        ShowCredits(wallet->Credits().Value());
        wallet->Credits().OnValueChanged.Add(this, &WalletView::ShowCredits);
    }));
}

void WalletView::ShowCredits(int credits) {
    amountText->SetText(std::to_string(credits));
}

}  // namespace VantorFramework::Utils::UI
