#pragma once

#include <string_view>

#include "engine/canvas/graphics/Text.h"
#include "ui/windows/Window.h"

namespace VantorFramework::Utils::UI {

/// A question that is answered with yes or cancel.
class DialogWindow final : public Windows::Window {
public:
    Ref<Text> messageText;
    Ref<Text> cancelText;
    Ref<Text> yesText;
    Ref<Button> yesButton;
    Ref<Button> cancelButton;

    /// Only puts the question: the caller shows the window. An earlier one that is still open is never answered.
    IPromise<bool> ShowDialog(std::string_view messageKey, std::string_view yesKey, std::string_view cancelKey);

    void Init(Windows::WindowsManager& windowsManager) override;

private:
    void OnYesClick() { Answer(true); }
    void OnCancelClick() { Answer(false); }
    void Answer(bool yes);

    Promise<bool> promise_;

    DESCRIBE(DialogWindow, (Window), messageText, cancelText, yesText, yesButton, cancelButton)
};

}  // namespace VantorFramework::Utils::UI
