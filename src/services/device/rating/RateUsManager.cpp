/*
 * Shows the rating window on request and remembers in storage that a rating was given. Requests
 * wait in a list until the window reports a star; the flag is then saved and they all resolve with
 * true. Once the flag is set, a request resolves with false and no window opens.
 */
#include "services/device/rating/RateUsManager.h"

#include <string>
#include <utility>

#include "core/services/device/ISerializator.h"
#include "core/services/windows/IWindowsManager.h"
#include "services/device/rating/RateUsWindow.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::RateUsManager {

IPromise<bool> RateUsManager::TryToRateUs() {
    if (state_.wasGameRated) return Promise<bool>::Resolved(false);

    IWindowsManager& windows = *App().WindowsManager();
    RateUsWindow& window = *windows.GetWindow<RateUsWindow>();
    // An empty list means that no handler has been added yet; adding one per request would pile
    // them up.
    if (requests_.empty()) window.OnGameRated.Add(this, &RateUsManager::OnGameRated);
    const Promise<bool> request = requests_.emplace_back(Promise<bool>::Create());
    windows.Show<RateUsWindow>();
    return request;
}

IPromise<> RateUsManager::GetInitPromise() {
    config_ = GetModuleConfig<RateUsConfig>();
    ISerializator& storage = *App().Serializator();
    if (!storage.Exists<RateUsState>()) storage.Serialize(RateUsState());
    storage.Deserialize(state_);
    return Promise<>::Resolved();
}

void RateUsManager::OnGameRated() {
    if (std::exchange(state_.wasGameRated, true)) return;
    App().WindowsManager()->Show<Utils::UI::PopUpWindow, std::string>("#thanks");
    App().Serializator()->Serialize(state_);
    // The list is emptied before the promises resolve, so their callbacks cannot change what is
    // being looped over.
    for (const Promise<bool>& request : std::exchange(requests_, {})) request.Resolve(true);
}

}  // namespace VantorFramework::RateUsManager
