// What the facade opens for the player.

#include "rewards/sdk/Tovarin.h"
#include "rewards/sdk/TovarinState.h"

namespace TovarinSDK {

void Tovarin::OpenWebsite() {
    if (!IsRobloxInstalled()) return;
    if (const auto auth = Sdk().Auth()) auth->OpenWebInterface();
}

void Tovarin::ShowRateUsWindow() {
    if (const auto rateUs = Sdk().RateUs()) rateUs->TryToRateUs();
}

}  // namespace TovarinSDK
