#pragma once

#include <memory>
#include <string_view>

#include "core/services/backend/FacebookProfile.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace VantorFramework::Utils::UI {

/// What the two buttons of the social account share: their look, and finding their module once the app is ready.
class SocialButton : public Component, public IPointerClickHandler {
public:
    using Account = std::shared_ptr<Core::FacebookProfile>;

    Ref<Text> statusText;
    Ref<SceneObject> statusCheckmark;
    /// Optional.
    Ref<Text> nameText;

    void OnEnable() override;

protected:
    /// Returns whether the module was found. Until it is, every enabling tries again.
    virtual bool BindModule() = 0;

    /// With an account, also the check mark and the account's name as soon as that is known.
    void ShowStatus(std::string_view statusKey, const Account& account);

private:
    bool bound_ = false;
    Account shownAccount_;

    DESCRIBE(SocialButton, (Component), statusText, statusCheckmark, nameText)
};

}  // namespace VantorFramework::Utils::UI
