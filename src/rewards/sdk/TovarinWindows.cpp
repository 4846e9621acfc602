// What the facade opens for the player.

#include "core/app/App.h"
#include "core/services/windows/IWindowsManager.h"
#include "rewards/progress/ui/ProgressTrackerWindow.h"
#include "rewards/sdk/Tovarin.h"
#include "rewards/sdk/TovarinState.h"
#include "rewards/wheel/FortuneWheelWindow.h"
#include "ui/popups/PopUpWindow.h"

namespace TovarinSDK {

void Tovarin::OpenInterface() {
    // Before `Init` this raises the container's own error, like every call that reaches a module.
    TovarinApp& sdk = Sdk();
    // Until then the window would open without its tabs, so a tap during the boot does nothing.
    if (App<>::State() != AppState::ModulesInitialized) return;
    if (IsRobloxInstalled() && sdk.Progress()) VantorFramework::ProgressTracker::UI::ProgressTrackerWindow::Open();
}

void Tovarin::OpenWebsite() {
    if (!IsRobloxInstalled()) return;
    if (const auto auth = Sdk().Auth()) auth->OpenWebInterface();
}

IPromise<> Tovarin::ShowMessage(const std::string& localizationKey) {
    using VantorFramework::Utils::UI::PopUpWindow;
    const auto windows = Sdk().WindowsManager();
    const Ref<PopUpWindow> popUp = windows ? windows->Show<PopUpWindow, std::string>(localizationKey) : nullptr;
    return popUp ? popUp->HidePromise() : Promise<>::Resolved();
}

void Tovarin::ShowFortuneWheel() {
    if (const auto windows = Sdk().WindowsManager()) windows->Show<FortuneWheel::FortuneWheelWindow>();
}

void Tovarin::ShowRateUsWindow() {
    if (const auto rateUs = Sdk().RateUs()) rateUs->TryToRateUs();
}

}  // namespace TovarinSDK
