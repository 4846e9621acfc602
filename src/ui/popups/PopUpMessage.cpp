#include "ui/popups/PopUpMessage.h"

#include "core/app/App.h"
#include "core/services/device/ITimer.h"
#include "ui/Localized.h"

namespace VantorFramework::Utils::UI {

void PopUpMessage::OnStartShowing(const std::string& messageKey) {
    messageText->SetText(Localized(messageKey));
    App<>::Core()->Timer()->WaitForUnscaled(showDuration).Done(Bind([this, show = ++showNumber_] {
        if (show == showNumber_) Hide();
    }));
}

}  // namespace VantorFramework::Utils::UI
