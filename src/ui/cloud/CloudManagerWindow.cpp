/*
 * Runs the account window: its buttons start calls on the authentication service, and the results
 * come back through promises. An action turns the loading panel on, and its outcome turns it off
 * by closing the window, refilling it or showing an error. Showing the window also subscribes it
 * to player changes, which fill it again with the same arguments until it hides.
 */
#include "ui/cloud/CloudManagerWindow.h"

#include "core/app/App.h"
#include "core/services/windows/IWindowsManager.h"
#include "ui/Localized.h"
#include "ui/cloud/SyncCloudSaveWindowPopUp.h"
#include "ui/popups/EnterTextWindow.h"
#include "ui/popups/PopUpWindow.h"

namespace VantorFramework::Utils::UI {

using namespace Core;

void CloudManagerWindow::Init(Windows::WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    playNowButton->onClick.Add(this, &CloudManagerWindow::OnPlayNowClick);
    loginToFacebookButton->onClick.Add(this, &CloudManagerWindow::OnLoginToFacebookButtonClick);
    downloadCloudSaveButton->onClick.Add(this, &CloudManagerWindow::OnDownloadCloudSaveClick);
    logoutButton->onClick.Add(this, &CloudManagerWindow::OnLogoutClick);
    connectButton->onClick.Add(this, &CloudManagerWindow::OnConnectClick);
    changeNameButton->onClick.Add(this, &CloudManagerWindow::OnChangeNameClick);
    SetLoading(false);
}

void CloudManagerWindow::OnStartShowing(const Args& args) {
    // This method also runs while the window is open, after a player change, a logout or a rename.
    // Removing the handler first keeps it from being added twice.
    args.Manager->OnPlayerChanged.Remove(this, &CloudManagerWindow::Manager_OnPlayerChanged);
    args.Manager->OnPlayerChanged.Add(this, &CloudManagerWindow::Manager_OnPlayerChanged);
    SetLoading(false);
    const bool loggedIn = args.Manager->LoggedIn();
    profilePanel->SetActive(loggedIn);
    loginPanel->SetActive(!loggedIn);
    if (loggedIn) FillProfileInfo();
}

void CloudManagerWindow::OnStartHiding() {
    Auth().OnPlayerChanged.Remove(this, &CloudManagerWindow::Manager_OnPlayerChanged);
}

void CloudManagerWindow::Manager_OnPlayerChanged() {
    // A cloud save on show was downloaded for the player before.
    App<>::Core()->WindowsManager()->Hide<SyncCloudSaveWindowPopUp>();
    OnStartShowing(Arguments());
}

void CloudManagerWindow::SetLoading(bool loading) {
    loadingPanel->SetActive(loading);
    // Buttons and loading panel are never active together, so an action cannot be started twice
    // from here while it runs.
    for (const auto& container : buttonsContainers) container->SetActive(!loading);
}

void CloudManagerWindow::FillProfileInfo() {
    // Checked again because a failed connect also leads here: the profile is read only when logged
    // in, and otherwise the name is empty and the connect button returns.
    const bool loggedIn = Auth().LoggedIn();
    profileNameText->SetText(loggedIn ? Auth().Profile()->DisplayName() : "");
    connectionStatusText->SetText(Localized(loggedIn ? "#online" : "#offline"));
    connectionStatusText->color = loggedIn ? onlineStatusColor : offlineStatusColor;
    connectButton->Owner().SetActive(!loggedIn);
    linkFacebookButton->Owner().SetActive(loggedIn);
    downloadCloudSaveButton->Owner().SetActive(loggedIn);
}

void CloudManagerWindow::ShowError(CloudActionResult resultError) {
    SetLoading(false);
    // The text key is built from the result's name: `UnknownError` looks up "#UnknownError". A
    // result added to the enum needs a text under such a key.
    App<>::Core()->WindowsManager()->Show<PopUpWindow, std::string>(Localized("#" + EnumName(resultError)));
}

void CloudManagerWindow::Finish() {
    SetLoading(false);
    Hide();
}

void CloudManagerWindow::OnPlayNowClick() {
    SetLoading(true);
    Auth().LoginWithDeviceId().Done(Bind(&CloudManagerWindow::Finish)).Catch(Bind(&CloudManagerWindow::OnFailed));
}

void CloudManagerWindow::OnLoginToFacebookButtonClick() {
    // Tested before loading starts, as no promise would follow to end it.
    if (!Arguments().Facebook) return;
    SetLoading(true);
    const auto onResult = [this](CloudActionResult result) {
        // The promise can also be fulfilled with a failure, so the result is checked here; a
        // rejection goes to `OnFailed`.
        result == CloudActionResult::Success ? Finish() : ShowError(result);
    };
    Arguments().Facebook->Login().Done(Bind(onResult)).Catch(Bind(&CloudManagerWindow::OnFailed));
}

void CloudManagerWindow::OnConnectClick() {
    // Hidden at once; the `Always` step below brings it back if the player is still logged out,
    // whichever way the login ended.
    connectButton->Owner().SetActive(false);
    SetLoading(true);
    const auto onResult = [this](CloudActionResult result) {
        result == CloudActionResult::Success ? SetLoading(false) : ShowError(result);
    };
    Auth()
        .Login()
        .Done(Bind(onResult))
        .Catch(Bind(&CloudManagerWindow::OnFailed))
        .Always(Bind(&CloudManagerWindow::FillProfileInfo));
}

void CloudManagerWindow::OnLogoutClick() {
    Auth().Logout();
    // Filled again directly, so the login panel appears without relying on a change event.
    OnStartShowing(Arguments());
}

void CloudManagerWindow::OnChangeNameClick() {
    // The profile is read just below, so a player must be logged in, and the rename needs a
    // connection.
    if (!Auth().Connected().Value() || !Auth().LoggedIn()) return;
    // The entry starts from the current name and asks for 3 to 12 characters.
    const EnterTextArgs entry{.titleKey = "#enter_name",
                              .characherLimit = 12,
                              .minCharsAmount = 3,
                              .originalText = Auth().Profile()->DisplayName()};
    App<>::Core()->WindowsManager()->Show<EnterTextWindow, EnterTextArgs, std::string>(entry).Done(
        Bind(&CloudManagerWindow::Rename));
}

void CloudManagerWindow::Rename(const std::string& name) {
    SetLoading(true);
    Auth()
        .SetDisplayName(name)
        .Done(Bind([this] { OnStartShowing(Arguments()); }))
        .Catch(Bind(&CloudManagerWindow::OnFailed));
}

void CloudManagerWindow::OnDownloadCloudSaveClick() {
    // Without a record type there is nothing to read the download into, so the player gets the
    // unknown error.
    if (!Arguments().CloudSaveType) return OnFailed();
    SetLoading(true);
    const auto onSave = [this](const std::shared_ptr<ICloudSave>& save) {
        ShowCloudSaveInfo(save);
        SetLoading(false);
    };
    Auth().DownloadSaveData(*Arguments().CloudSaveType).Done(Bind(onSave)).Catch(Bind(&CloudManagerWindow::OnFailed));
}

void CloudManagerWindow::ShowCloudSaveInfo(const std::shared_ptr<ICloudSave>& save) {
    App<>::Core()->WindowsManager()->Show<SyncCloudSaveWindowPopUp, std::shared_ptr<ICloudSave>, bool>(save).Done(
        Bind([this, save](bool sync) {
            if (sync && Arguments().OnSyncCloudSave) Arguments().OnSyncCloudSave(save);
        }));
}

}  // namespace VantorFramework::Utils::UI
