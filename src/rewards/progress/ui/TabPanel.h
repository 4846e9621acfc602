#pragma once

#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "ui/lists/ElementSet.h"

namespace VantorFramework::ProgressTracker::UI {

/// One tab of the tracker's window. Its object has a canvas group, and a list view somewhere below it.
class TabPanel final : public Component {
public:
    bool showExternalOfferWallButton = true;
    /// The tab's header. The image on its object takes the colours.
    Ref<Button> openButton;

    Utils::UI::ElementSet& ElementSet() const { return *elementSet_; }

    /// Leaves the tab hidden; without `enable`, its header too.
    void Init(std::function<void(TabPanel&)> onClick, bool enable, Color selectedColor, Color unselectedColor);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    Ref<Utils::UI::ElementSet> elementSet_;
    Ref<CanvasGroup> canvasGroup_;
    Color selectedColor_;
    Color unselectedColor_;

    DESCRIBE(TabPanel, (Component), showExternalOfferWallButton, openButton)
};

}  // namespace VantorFramework::ProgressTracker::UI
