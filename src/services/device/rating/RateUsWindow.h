#pragma once

#include <vector>

#include "base/events/Event.h"
#include "engine/canvas/controls/Button.h"
#include "ui/windows/Window.h"

namespace VantorFramework::RateUsManager {

/// A row of stars, and a way out without rating.
class RateUsWindow final : public Windows::Window {
public:
    /// These only count as a rating.
    std::vector<Ref<Button>> nonRatingStars;
    /// These also open the app's page in the store.
    std::vector<Ref<Button>> ratingStars;
    Ref<Button> notDecidedButton;

    /// Raised for any star, before the window hides.
    Event<> OnGameRated;

    void Init(Windows::WindowsManager& windowsManager) override;

private:
    void OnNonRatingStar();
    void OnRatingStar();

    DESCRIBE(RateUsWindow, (Windows::Window), nonRatingStars, ratingStars, notDecidedButton)
};

}  // namespace VantorFramework::RateUsManager
