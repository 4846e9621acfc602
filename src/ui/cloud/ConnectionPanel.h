#pragma once

#include <vector>

#include "core/services/backend/ICloudAuthentication.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"

namespace VantorFramework::Utils::UI {

/// Shows whether the backend can be reached, and lets the player try again. In an app without a login module it
/// deactivates its object.
class ConnectionPanel final : public Component {
public:
    std::vector<Ref<SceneObject>> connectedState;
    std::vector<Ref<SceneObject>> disconnectedState;
    Ref<Button> reconnectButton;
    Ref<RectTransform> connectingIcon;
    Ref<Text> statusText;

    void OnCreate() override;

    void SetConnected(bool connected);
    void SetConnecting(bool connecting);

    /// Shows that it is connecting until the login has ended: within a minute of the last login, that one begins as
    /// the minute ends, and each gives up five seconds after it is sent. A login that ends at once says why it failed.
    void OnReconnectClick();

private:
    void SetUp();
    void Connected_OnValueChanged(bool connected);
    void Cloud_OnLoginAttempt();
    void SayWhy(Core::CloudActionResult result);

    Ref<Core::ICloudAuthentication> cloud_;
    bool reconnecting_ = false;

    DESCRIBE(ConnectionPanel, (Component), connectedState, disconnectedState, reconnectButton, connectingIcon,
             statusText)
};

}  // namespace VantorFramework::Utils::UI
