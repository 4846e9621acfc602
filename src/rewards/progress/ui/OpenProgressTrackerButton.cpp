/*
 * Deactivates its object once the modules are ready if there is no tracker or `IsRobloxInstalled`
 * says no, and otherwise passes a click on to `Tovarin::OpenInterface`.
 */
#include "rewards/progress/ui/OpenProgressTrackerButton.h"

#include "core/app/App.h"
#include "rewards/sdk/Tovarin.h"

namespace TovarinSDK::UI {
namespace {

bool HasTracker() {
    return App<>::Core()->GetModule<IProgressTracker>() != nullptr;
}

}  // namespace

void OpenProgressTrackerButton::OnEnable() {
    App<>::WaitForState(AppState::ModulesInitialized, Bind([this] {
                            if (!HasTracker() || !Tovarin::IsRobloxInstalled()) Owner().SetActive(false);
                        }));
}

void OpenProgressTrackerButton::OnPointerClick(const PointerEvent&) {
    // Until the modules are ready the window has no tabs.
    if (App<>::State() == AppState::ModulesInitialized && HasTracker()) Tovarin::OpenInterface();
}

}  // namespace TovarinSDK::UI
