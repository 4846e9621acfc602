#pragma once

#include <string>

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "ui/OwnComponent.h"

namespace VantorFramework::Utils::UI {

/// Makes the link tags of a text work. The id of a link is its address; only http and https are opened.
class HyperLink final : public Component, public IPointerClickHandler {
public:
    bool openLinkOnClick = true;
    /// Raised with the link's id, before it is opened.
    Event<std::string> OnLinkClicked;
    Ref<Text> text;

    Text& GetText() { return OwnComponent(*this, text); }

    void OnPointerClick(const PointerEvent& event) override;

    DESCRIBE(HyperLink, (Component), openLinkOnClick, text)
};

}  // namespace VantorFramework::Utils::UI
