#pragma once

#include <string>

#include "engine/canvas/controls/Button.h"
#include "ui/windows/Window.h"

namespace VantorFramework::Utils::UI {

/// Shows itself when the backend has retired this build, and leads to the store page of its successor.
class AppRedirectWindow final : public Windows::Window {
public:
    Ref<Button> openStoreButton;

    void OnAppInitialized() override;
    void OnOpenStoreClick();

private:
    void CloudManager_OnAppRedirectionReceived(const std::string& newBundleId);

    std::string newBundleId_;

    DESCRIBE(AppRedirectWindow, (Window), openStoreButton)
};

}  // namespace VantorFramework::Utils::UI
