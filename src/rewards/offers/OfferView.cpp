/*
 * Shows one offer and passes its buttons on to the offer wall. OnSetUp fills the texts and picks
 * the visible controls from the offer's status, while the server clock refreshes only the
 * countdown between set-ups. Accepting or claiming ends by setting the view up again with the same
 * value, which shows what the wall has changed in it.
 */
#include "rewards/offers/OfferView.h"

#include "core/app/App.h"
#include "core/services/device/INetworkManager.h"
#include "core/services/device/IServerTime.h"
#include "core/services/windows/IWindowsManager.h"
#include "rewards/offers/TovarinOfferWall.h"
#include "ui/UIExtentions.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::Tovarin::UI {

using SharedData::OfferStatus;

namespace {

/// Null for a status that leaves the word as it was.
const char* WordFor(OfferStatus status) {
    // The words run one step off the enumerators: RewardAvailable reads COMPLETED because the
    // reward is still unclaimed, and Completed reads REWARDED.
    switch (status) {
        case OfferStatus::Available: return "AVAILABLE";
        case OfferStatus::InProgress: return "IN PROGRESS";
        case OfferStatus::Expired: return "EXPIRED";
        case OfferStatus::RewardAvailable: return "COMPLETED";
        case OfferStatus::Completed: return "REWARDED";
        default: return nullptr;
    }
}

// Null when there is no core app, so the callers test it before they subscribe or unsubscribe.
Ref<IServerTime> ServerClock() {
    const Ref<IApp> app = App<>::Core();
    return app ? app->GetModule<IServerTime>() : nullptr;
}

}  // namespace

void OfferView::OnCreate() {
    acceptButton->Init([this] { return Accept(); });
    claimRewardButton->Init([this] { return ClaimReward(); });
    gameIconButton->onClick.Add(this, &OfferView::OnGameIconClick);
}

void OfferView::OnEnable() {
    Element::OnEnable();
    if (const auto clock = ServerClock()) clock->Now().OnValueChanged.Add(this, &OfferView::OnTick);
}

// Mirrors OnEnable, so a disabled view gets no ticks.
void OfferView::OnDisable() {
    Element::OnDisable();
    if (const auto clock = ServerClock()) clock->Now().OnValueChanged.Remove(this, &OfferView::OnTick);
}

void OfferView::OnSetUp(const std::shared_ptr<SharedData::OfferData>& value) {
    IApp& app = *App<>::Core();
    if (!offerWall_) offerWall_ = app.GetModule<ICustomOfferWall>();
    const SharedData::Offer& config = value->config;
    // The default icon is wrapped in a resolved promise so that both cases go through the same
    // SetUp.
    icon->SetUp(config.iconUrl.empty() ? Promise<std::shared_ptr<Texture>>::Resolved(defaultIcon)
                                       : app.Net()->DownloadImage(config.iconUrl));

    const OfferStatus status = offerWall_->GetStatus(*value);
    titleText->SetText(config.title);
    descriptionText->SetText(config.desc);
    rewardText->SetText(std::to_string(config.reward));
    if (const char* word = WordFor(status)) statusText->SetText(word);
    // The four switches test different statuses, so at most one control is visible; an expired
    // offer shows none.
    acceptButton->Owner().SetActive(status == OfferStatus::Available);
    claimRewardButton->Owner().SetActive(status == OfferStatus::RewardAvailable);
    completedState->SetActive(status == OfferStatus::Completed);
    timerText->Owner().SetActive(status == OfferStatus::InProgress);
    UpdateTimer();
}

// A tick may come before the first set-up, when there is no value yet and offerWall_ may be unset.
// The text is blank without a limit or once time has run out: a limit of 2 hours shows one hour
// after 3600 seconds, and nothing from 7200 on.
void OfferView::UpdateTimer() {
    if (!Value()) return;
    const TimeSpan left = offerWall_->GetTimeLeft(*Value());
    const bool counting = Value()->config.hoursLimit > 0 && left > TimeSpan();
    timerText->SetText(counting ? Utils::UIExtentions::ToTimerString(left) : "");
}

// The view is refreshed on either outcome, the popup appears on failure only, and the last Always
// resolves the button's promise in both cases.
IPromise<> OfferView::Accept() {
    const auto finished = Promise<>::Create();
    offerWall_->AcceptOffer(Value()->config)
        .Always(Bind(&OfferView::ShowAgain))
        .Catch([] { App<>::Core()->WindowsManager()->Show<Utils::UI::PopUpWindow, std::string>("generic_error"); })
        .Always([finished] { finished.Resolve(); });
    return finished;
}

// A failed claim shows no popup; the view is only set up again.
IPromise<> OfferView::ClaimReward() {
    const auto finished = Promise<>::Create();
    offerWall_->ClaimOfferReward(Value()->config).Always(Bind(&OfferView::ShowAgain)).Always([finished] {
        finished.Resolve();
    });
    return finished;
}

void OfferView::OnGameIconClick() {
    if (Value()) OpenStorePage(Value()->config);
}

}  // namespace VantorFramework::Tovarin::UI
