/*
 * Finds the link under a tap, raises its id to the listeners and then, if `openLinkOnClick` is
 * set, passes it to the device as a URL.
 */
#include "ui/widgets/HyperLink.h"

#include "platform/device/IDevice.h"

namespace VantorFramework::Utils::UI {

void HyperLink::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> id = GetText().LinkAt(event.position);
    if (!id) return;
    OnLinkClicked.Raise(*id);
    if (openLinkOnClick) Platform::Device().OpenUrl(*id);
}

}  // namespace VantorFramework::Utils::UI
