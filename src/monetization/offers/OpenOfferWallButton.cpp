#include "monetization/offers/OpenOfferWallButton.h"

#include "core/app/App.h"

namespace VantorFramework::OfferWall {

void OpenOfferWallButton::OnStart() {
    openOfferButton->onClick.Add(this, &OpenOfferWallButton::OnOpenClick);
    App<>::WaitForState(AppState::ModulesInitialized, Bind(&OpenOfferWallButton::FindOfferWall));
}

void OpenOfferWallButton::FindOfferWall() {
    offerWall_ = App<>::Core()->GetModule<IOfferWall>();
    if (!offerWall_) return Owner().SetActive(false);
    IStatefulEvent<bool>& available = offerWall_->IsOfferAvailable();
    available.OnValueChanged.Add(this, &OpenOfferWallButton::IsOfferAvailableOnOnValueChanged);
    IsOfferAvailableOnOnValueChanged(available.Value());
}

void OpenOfferWallButton::IsOfferAvailableOnOnValueChanged(bool available) {
    loadingState->SetActive(!available);
    readyState->SetActive(available);
}

void OpenOfferWallButton::OnOpenClick() {
    if (offerWall_ && readyState->ActiveSelf() && offerWall_->IsOfferAvailable().Value()) offerWall_->Show();
}

}  // namespace VantorFramework::OfferWall
