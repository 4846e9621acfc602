#pragma once

#include "rewards/progress/ui/BaseProgressView.h"
#include "ui/lists/StarBar.h"

namespace VantorFramework::ProgressTracker::UI {

/// An achievement's row, with a star for each step when there are several.
class AchievementView final : public BaseProgressView<SharedData::AchievementConfig, SharedData::AchievementData> {
public:
    Ref<Utils::UI::StarBar> starBar;

private:
    void OnSetUp(const AchievementItem& value) override;

    DESCRIBE(AchievementView, (Element, ProgressViewParts), starBar)
};

}  // namespace VantorFramework::ProgressTracker::UI
