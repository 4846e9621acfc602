#pragma once

#include <string>

#include "engine/canvas/graphics/Text.h"
#include "ui/windows/WindowWithArgs.h"

namespace VantorFramework::Utils::UI {

/// A toast. The argument is a key of the text sheet.
class PopUpMessage final : public Windows::WindowWithArgs<std::string> {
public:
    /// In unscaled seconds, from the start of the show.
    float showDuration = 1;
    Ref<Text> messageText;

    void OnStartShowing(const std::string& messageKey) override;

private:
    /// Tells a show's timer from that of a later show.
    unsigned showNumber_ = 0;

    DESCRIBE(PopUpMessage, (Window), showDuration, messageText)
};

}  // namespace VantorFramework::Utils::UI
