/*
 * Opens the authentication module's web interface on a tap, and does nothing while there is no app
 * or no such module.
 */
#include "ui/cloud/CloudAuthButton.h"

#include "core/app/App.h"
#include "core/services/backend/ICloudAuthentication.h"

namespace VantorFramework::Utils::UI {

void CloudAuthButton::OnPointerClick(const PointerEvent&) {
    const auto app = Core::App<>::Core();
    if (const auto auth = app ? app->GetModule<Core::ICloudAuthentication>() : nullptr) auth->OpenWebInterface();
}

}  // namespace VantorFramework::Utils::UI
