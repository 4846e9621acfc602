#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/IFacebookCloudAuthentication.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/cloud/LinkFacebookButton.h"
#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Utils::UI {

struct CloudManagerArgs {
    Ref<Core::ICloudAuthentication> Manager;

    /// Without it the social login's button does nothing.
    Ref<Core::IFacebookCloudAuthentication> Facebook;

    /// The game's save record, an `ICloudSave`.
    const Type* CloudSaveType = nullptr;

    /// Given a downloaded save that the player chose to take over.
    std::function<void(std::shared_ptr<Core::ICloudSave>)> OnSyncCloudSave;
};

/// The player's account: the ways to log in while no profile is held, else the profile and what can be done with it,
/// shown anew for each player who logs in while it is open. While an action runs its buttons give way to the loading
/// panel.
class CloudManagerWindow final : public Windows::WindowWithArgs<CloudManagerArgs> {
public:
    using Args = CloudManagerArgs;

    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> loginPanel;
    Ref<SceneObject> profilePanel;
    std::vector<Ref<SceneObject>> buttonsContainers;
    Ref<Button> playNowButton;
    Ref<Button> logoutButton;
    Ref<Button> loginToFacebookButton;
    Ref<Button> downloadCloudSaveButton;
    Ref<Button> connectButton;
    Ref<Button> changeNameButton;
    Ref<LinkFacebookButton> linkFacebookButton;
    Ref<Text> connectionStatusText;
    Ref<Text> profileNameText;
    Color onlineStatusColor{0, 1, 0, 1};
    Color offlineStatusColor{1, 0, 0, 1};

    void Init(Windows::WindowsManager& windowsManager) override;

    void SetLoading(bool loading);
    void FillProfileInfo();
    void ShowError(Core::CloudActionResult resultError);
    void ShowCloudSaveInfo(const std::shared_ptr<Core::ICloudSave>& save);

private:
    void OnStartShowing(const Args& args) override;
    void OnStartHiding() override;
    void Manager_OnPlayerChanged();

    void OnPlayNowClick();
    void OnLoginToFacebookButtonClick();
    void OnDownloadCloudSaveClick();
    void OnLogoutClick();
    void OnConnectClick();
    void OnChangeNameClick();

    void Rename(const std::string& name);
    void Finish();
    void OnFailed() { ShowError(Core::CloudActionResult::UnknownError); }
    Core::ICloudAuthentication& Auth() const { return *Arguments().Manager; }

    DESCRIBE(CloudManagerWindow, (Window), loadingPanel, loginPanel, profilePanel, buttonsContainers, playNowButton,
             logoutButton, loginToFacebookButton, downloadCloudSaveButton, connectButton, changeNameButton,
             linkFacebookButton, connectionStatusText, profileNameText, onlineStatusColor, offlineStatusColor)
};

}  // namespace VantorFramework::Utils::UI
