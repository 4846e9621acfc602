/*
 * Keeps the panel's objects in step with the backend connection and with the login that is
 * running. Setup waits for the app's modules, because the login module is looked up only then.
 * From there on, the module's events and the button's click drive the two setters, and
 * reconnecting_ tells a login that the panel started from one started elsewhere.
 */
#include "ui/cloud/ConnectionPanel.h"

#include "core/app/App.h"
#include "core/services/windows/IWindowsManager.h"
#include "ui/Localized.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::Utils::UI {

using namespace Core;

void ConnectionPanel::OnCreate() {
    App<>::WaitForState(AppState::ModulesInitialized, Bind(&ConnectionPanel::SetUp));
}

void ConnectionPanel::SetUp() {
    cloud_ = App<>::Core()->GetModule<ICloudAuthentication>();
    if (!cloud_) return Owner().SetActive(false);

    cloud_->Connected().OnValueChanged.Add(this, &ConnectionPanel::Connected_OnValueChanged);
    reconnectButton->onClick.Add(this, &ConnectionPanel::OnReconnectClick);
    // Applies the present value, so that the look does not have to wait for the first change.
    SetConnected(cloud_->Connected().Value());
    cloud_->OnLoginAttempt.Add(this, &ConnectionPanel::Cloud_OnLoginAttempt);
    SetConnecting(false);
}

void ConnectionPanel::SetConnected(bool connected) {
    for (const auto& object : disconnectedState) object->SetActive(!connected);
    for (const auto& object : connectedState) object->SetActive(connected);
}

void ConnectionPanel::SetConnecting(bool connecting) {
    statusText->SetText(Localized(connecting ? "connecting" : "connection_lost"));
    connectingIcon->Owner().SetActive(connecting);
    reconnectButton->Owner().SetActive(!connecting);
}

void ConnectionPanel::Connected_OnValueChanged(bool connected) {
    SetConnected(connected);
    // Of a login that was started elsewhere, this is the only end that the panel hears.
    if (!reconnecting_) SetConnecting(false);
}

void ConnectionPanel::Cloud_OnLoginAttempt() {
    // An attempt that begins while the panel is hidden leaves the look as it was.
    if (Owner().ActiveInHierarchy()) SetConnecting(true);
}

void ConnectionPanel::OnReconnectClick() {
    // Set before Login() is called, so that a change of connection during the login does not end
    // the connecting look early.
    reconnecting_ = true;
    SetConnecting(true);
    const IPromise<CloudActionResult> login = cloud_->Login();
    // Nothing was tried that the player could watch, so the answer says why.
    if (!login.IsPending()) login.Done(Bind(&ConnectionPanel::SayWhy));
    // Runs after success and failure alike; otherwise a failed login would leave the flag set and
    // the reconnect button hidden.
    login.Always(Bind([this] {
        reconnecting_ = false;
        SetConnecting(false);
    }));
}

void ConnectionPanel::SayWhy(CloudActionResult result) {
    const auto windows = App<>::Core()->WindowsManager();
    if (result != CloudActionResult::Success && windows) {
        windows->Show<PopUpWindow, std::string>(Localized("#" + EnumName(result)));
    }
}

}  // namespace VantorFramework::Utils::UI
