#include "ui/popups/AdLoadingWindow.h"

#include <utility>

#include "core/app/App.h"
#include "core/services/windows/IWindowsManager.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::Utils::UI {

void AdLoadingWindow::OnShown() {
    attemptsCounter_ = Arguments().attemptsCount;
    trying_ = true;
    ++showNumber_;
    StartRoutine(Try(Arguments().placementId, 0));
}

void AdLoadingWindow::OnStartHiding() {
    StopAllRoutines();
    if (std::exchange(trying_, false)) Resolve(false);
}

Routine AdLoadingWindow::Try(std::string placementId, float delay) {
    co_yield WaitRealSeconds{delay};
    Arguments().adsManager->ShowRewarded(placementId).Then(Bind([this, show = showNumber_](RewardedShowResult result) {
        if (trying_ && show == showNumber_ && !Resolved()) OnAdResult(result);
    }));
}

void AdLoadingWindow::OnAdResult(RewardedShowResult result) {
    const bool noAd = result != RewardedShowResult::Success && result != RewardedShowResult::Canceled;
    if (noAd && attemptsCounter_ > 0) {
        --attemptsCounter_;
        StartRoutine(Try(Arguments().placementId, Arguments().delayBetweenAttempts));
        return;
    }
    trying_ = false;
    Hide();
    if (noAd) App<>::Core()->WindowsManager()->Show<PopUpWindow, std::string>("generic_error");
    Resolve(result == RewardedShowResult::Success);
}

}  // namespace VantorFramework::Utils::UI
