/*
 * Waits for the backend to announce a successor app, then shows itself with a button to that app's
 * store page. Without an authentication module it connects nothing and stays unused.
 */
#include "ui/cloud/AppRedirectWindow.h"

#include "core/app/App.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::Utils::UI {

void AppRedirectWindow::OnAppInitialized() {
    const auto auth = Core::App<>::Core()->GetModule<Core::ICloudAuthentication>();
    if (!auth) return;
    openStoreButton->onClick.Add(this, &AppRedirectWindow::OnOpenStoreClick);
    auth->OnAppRedirectionReceived.Add(this, &AppRedirectWindow::CloudManager_OnAppRedirectionReceived);
}

void AppRedirectWindow::CloudManager_OnAppRedirectionReceived(const std::string& newBundleId) {
    // Kept before showing, because the button's click reads it later.
    newBundleId_ = newBundleId;
    Show();
}

void AppRedirectWindow::OnOpenStoreClick() {
    Platform::Device().OpenStorePage(newBundleId_);
}

}  // namespace VantorFramework::Utils::UI
