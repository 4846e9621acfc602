#pragma once

#include <vector>

#include "core/services/rewards/IProgressTracker.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "ui/lists/Element.h"
#include "ui/widgets/AsyncButton.h"

namespace VantorFramework::ProgressTracker::UI {

/// The objects of a row that show while its item has this status. One object may be listed for several.
struct StatusElement {
    SharedData::ProgressItemStatus status = SharedData::ProgressItemStatus::Active;
    std::vector<Ref<SceneObject>> elements;

    DESCRIBE(StatusElement, (), status, elements)
};

/// The parts that the rows of quests and of achievements have in common.
struct ProgressViewParts {
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> reward;
    Ref<Text> progressText;
    Ref<Image> icon;
    Ref<Image> progressBar;
    Ref<Utils::UI::AsyncButton> claimButton;
    std::vector<StatusElement> elements;

protected:
    void Draw(const SharedData::ProgressItemConfig& config, SharedData::IProgressData& data) const;

    DESCRIBE(ProgressViewParts, (), title, description, reward, progressText, icon, progressBar, claimButton, elements)
};

/// A row of the tracker's window. A subclass says `DESCRIBE(Mine, (Element, ProgressViewParts))`.
template <class TConfig, class TData>
class BaseProgressView : public Utils::UI::ElementFor<ProgressItem<TConfig, TData>>, public ProgressViewParts {
protected:
    void OnSetUp(const ProgressItem<TConfig, TData>& value) override {
        claimButton->Init(value.claim);
        ProgressViewParts::Draw(*value.config, *value.data);
    }
};

}  // namespace VantorFramework::ProgressTracker::UI
