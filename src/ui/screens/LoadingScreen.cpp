/*
 * Switches the screen's object on and off, and each frame moves the bar part of the way to the
 * last progress reported.
 */
#include "ui/screens/LoadingScreen.h"

#include "engine/runtime/Time.h"

namespace VantorFramework::Utils::UI {

IPromise<> LoadingScreen::Show() {
    if (loadingBar) loadingBar->fillAmount = 0;
    Owner().SetActive(true);
    return Promise<>::Resolved();
}

IPromise<> LoadingScreen::Hide() {
    Owner().SetActive(false);
    return Promise<>::Resolved();
}

void LoadingScreen::SetVersion(const std::string& version) {
    if (versionText) versionText->SetText(version);
}

void LoadingScreen::OnFrame() {
    constexpr float kCatchUpRate = 5;
    if (!loadingBar) return;
    // At 5 a second, a frame of 0.02 s covers a tenth of what is left: from 0 towards 1, the bar
    // goes to 0.1 and then 0.19.
    loadingBar->fillAmount = Lerp(loadingBar->fillAmount, currentLoadingProgress_, Time::Delta() * kCatchUpRate);
}

}  // namespace VantorFramework::Utils::UI
