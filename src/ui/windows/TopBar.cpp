/*
 * Puts the start-up hook off until the app is ready, and shows or hides the bar on request.
 */
#include "ui/windows/TopBar.h"

#include "core/app/App.h"

namespace VantorFramework::Windows {

void TopBar::Init() {
    App<>::InitPromise().Done(Bind(&TopBar::OnInit));
}

void TopBar::SetIsShown(bool shown) {
    // Stored first, so that an override of `Show` or `Hide` already reads the new state from
    // `IsShown`.
    shown_ = shown;
    shown ? Show() : Hide();
}

}  // namespace VantorFramework::Windows
