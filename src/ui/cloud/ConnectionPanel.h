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

    /// The button comes back when the login has ended, or after five seconds of game time.
    void OnReconnectClick();

private:
    void SetUp();
    void Connected_OnValueChanged(bool connected);
    void Cloud_OnLoginAttempt();

    Ref<Core::ICloudAuthentication> cloud_;
    bool reconnecting_ = false;

    DESCRIBE(ConnectionPanel, (Component), connectedState, disconnectedState, reconnectButton, connectingIcon,
             statusText)
};

}  // namespace VantorFramework::Utils::UI
