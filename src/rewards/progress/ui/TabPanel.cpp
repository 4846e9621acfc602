/*
 * Shows and hides a tab through its canvas group while the object stays active, and colours the
 * header to match.
 */
#include "rewards/progress/ui/TabPanel.h"

#include <utility>

#include "engine/canvas/graphics/Image.h"

namespace VantorFramework::ProgressTracker::UI {

void TabPanel::Init(std::function<void(TabPanel&)> onClick, bool enable, Color selectedColor, Color unselectedColor) {
    selectedColor_ = selectedColor;
    unselectedColor_ = unselectedColor;
    openButton->Owner().SetActive(enable);
    canvasGroup_ = GetComponent<CanvasGroup>();
    elementSet_ = Owner().GetComponentInChildren<Utils::UI::ElementSet>(Inactive::Include);
    openButton->onClick.Add(this, [this, onClick = std::move(onClick)] { onClick(*this); });
    // Comes last, since `SetShown` needs the colours and the canvas group stored above.
    Hide();
}

void TabPanel::SetShown(bool shown) {
    Ref(openButton->GetComponent<Image>())->color = shown ? selectedColor_ : unselectedColor_;
    canvasGroup_->alpha = shown ? 1 : 0;
    // Alpha alone would leave an invisible panel that still catches taps meant for another tab.
    canvasGroup_->blocksRaycasts = canvasGroup_->interactable = shown;
}

}  // namespace VantorFramework::ProgressTracker::UI
