/*
 * Draws what quest and achievement rows share, taking texts, numbers and status from an item's
 * configuration and progress data. Each call sets every part anew, so nothing of the row's earlier
 * item remains.
 */
#include "rewards/progress/ui/BaseProgressView.h"

#include <string>

#include <fmt/format.h>

#include "core/app/App.h"
#include "core/services/device/ILocalizationManager.h"

namespace VantorFramework::ProgressTracker::UI {

void ProgressViewParts::Draw(const SharedData::ProgressItemConfig& config, SharedData::IProgressData& data) const {
    ILocalizationManager& local = *App<>::Core()->Local();
    const auto [current, target] = data.GetProgress(config);
    title->SetText(local.GetText(config.titleKey, {target}));
    description->SetText(local.GetText(config.descriptionKey));

    const SharedData::ProgressItemStatus status = data.GetStatus(config);
    // Hiding needs a pass of its own. If an object is listed for both Active and Completed, a
    // single pass on an active item would show it for the first group and hide it again for the
    // second.
    for (const StatusElement& group : elements) {
        for (const auto& object : group.elements) object->SetActive(false);
    }
    for (const StatusElement& group : elements) {
        if (group.status != status) continue;
        for (const auto& object : group.elements) object->SetActive(true);
    }

    reward->SetText(std::to_string(data.GetReward(config)));
    icon->sprite = config.icon.Value();
    // Title data may name a picture that this version lacks, and an image without one is a plain box.
    icon->SetEnabled(icon->sprite != nullptr);
    progressBar->fillAmount = data.GetProgressNormalized(config);
    progressText->SetText(fmt::format("{}/{}", current, target));
}

}  // namespace VantorFramework::ProgressTracker::UI
