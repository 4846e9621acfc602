#pragma once

#include <string>

#include "core/services/backend/IFacebookCloudAuthentication.h"
#include "ui/cloud/SocialButton.h"

namespace VantorFramework::Utils::UI {

/// Links the social account to the backend account, or unlinks it. Without that module it deactivates its object.
class LinkFacebookButton final : public SocialButton {
public:
    /// One of the two is shown.
    Ref<SceneObject> loadingIcon;
    Ref<SceneObject> contentRoot;

    void SetLoading(bool loading);
    void SetLinked(const Account& profile);
    void SetUnlinked();
    void ShowError(const std::string& errorKey);

    /// While it is loading a tap only ends that look; the action goes on.
    void OnPointerClick(const PointerEvent&) override;

private:
    bool BindModule() override;
    void CloudManager_OnLogin();
    void OnFailed(const ErrorPtr& error);

    Ref<Core::IFacebookCloudAuthentication> facebook_;

    DESCRIBE(LinkFacebookButton, (SocialButton), loadingIcon, contentRoot)
};

}  // namespace VantorFramework::Utils::UI
