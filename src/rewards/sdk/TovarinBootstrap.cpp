/*
 * Hides its scene object, starts the SDK, and from then on shows or hides the object as the
 * rewards become available. The event handlers are added only once initialization has succeeded.
 * After a failure the error is logged and the object stays hidden.
 */
#include "rewards/sdk/TovarinBootstrap.h"

#include "base/text/Format.h"
#include "engine/runtime/Log.h"
#include "rewards/sdk/Tovarin.h"

namespace TovarinSDK {

void TovarinBootstrap::OnCreate() {
    Owner().SetActive(false);
    Tovarin::Init(
        [onInitialized = Bind(&TovarinBootstrap::OnInitialized)] {
            Log::Info("Tovarin initialized");
            onInitialized();
        },
        [](const ErrorPtr& error) { Log::Error("Tovarin initialization failed: " + error->Message()); });
}

void TovarinBootstrap::OnInitialized() {
    Tovarin::SetBannerShown(true);
    ShowIfOnOffer();
    Tovarin::IsLive().OnValueChanged.Add(this, &TovarinBootstrap::OnLiveChanged);
    Tovarin::OnAchievementOrQuestUpdated().Add(this, &TovarinBootstrap::ShowIfOnOffer);
}

void TovarinBootstrap::OnLiveChanged(bool live) {
    Owner().SetActive(live);
    Log::Info("Tovarin app is live: " + ToText(live));
}

void TovarinBootstrap::ShowIfOnOffer() {
    Owner().SetActive(Tovarin::IsLive().Value() && Tovarin::IsRobloxInstalled());
}

}  // namespace TovarinSDK
