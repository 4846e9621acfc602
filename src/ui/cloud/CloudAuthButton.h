#pragma once

#include "core/Framework.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace VantorFramework::Utils::UI {

/// A tap offers to open the rewards web page.
class CloudAuthButton final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override;

    DESCRIBE(CloudAuthButton, (Component))
};

}  // namespace VantorFramework::Utils::UI
