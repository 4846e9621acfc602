#pragma once

#include <cstdint>
#include <memory>

#include "rewards/progress/ui/BaseProgressView.h"

namespace VantorFramework::ProgressTracker::UI {

/// A quest's row. It counts a cooldown down, and redraws itself at its end.
class QuestView final : public BaseProgressView<SharedData::QuestConfig, SharedData::QuestData> {
public:
    /// Raised for every `SetUp`, but not for the redraw after a cooldown.
    Event<std::shared_ptr<SharedData::QuestData>> OnQuestSetup;
    Ref<Text> cooldownText;

private:
    void OnSetUp(const QuestItem& value) override;
    void Now_OnValueChanged(std::int64_t time);
    bool IsOnCooldown() const;

    DESCRIBE(QuestView, (Element, ProgressViewParts), cooldownText)
};

}  // namespace VantorFramework::ProgressTracker::UI
