/*
 * Connects the window's buttons: a star of either kind reports a rating and hides the window, and
 * the undecided button only hides it. A rating star also opens the store page on Android.
 */
#include "services/device/rating/RateUsWindow.h"

#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::RateUsManager {

void RateUsWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    for (const Ref<Button>& star : nonRatingStars) star->onClick.Add(this, &RateUsWindow::OnNonRatingStar);
    for (const Ref<Button>& star : ratingStars) star->onClick.Add(this, &RateUsWindow::OnRatingStar);
    notDecidedButton->onClick.Add(this, [this] { Hide(); });
}

void RateUsWindow::OnNonRatingStar() {
    OnGameRated.Raise();
    Hide();
}

void RateUsWindow::OnRatingStar() {
    // Raised ahead of the platform check, so the rating counts even where no store page opens.
    OnGameRated.Raise();
    if (Platform::Device().IsAndroid()) {
        Platform::Device().OpenStorePage(std::string(Application::kIdentifier));
    } else {
        Log::Error("Platform not supported");
    }
    Hide();
}

}  // namespace VantorFramework::RateUsManager
