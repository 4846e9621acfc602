#pragma once

#include <string>

#include "engine/canvas/controls/InputField.h"
#include "ui/windows/WindowWithResult.h"

namespace VantorFramework::Utils::UI {

/// Lengths count UTF-16 code units.
struct EnterTextArgs {
    std::string titleKey;
    int characherLimit = 12;
    int minCharsAmount = 3;
    std::string originalText;
};

/// Asks for a line of text, and answers with the first that is long enough.
class EnterTextWindow final : public Windows::WindowWithArgsAndResult<EnterTextArgs, std::string> {
public:
    Ref<InputField> textField;
    Ref<Text> title;
    Ref<Button> confirmButton;

    void Init(Windows::WindowsManager& windowsManager) override;
    void OnStartShowing(const EnterTextArgs& args) override;

private:
    void OnConfirmClick();

    DESCRIBE(EnterTextWindow, (Window), textField, title, confirmButton)
};

}  // namespace VantorFramework::Utils::UI
