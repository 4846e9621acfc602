#pragma once

#include "content/style/Spot.h"
#include "rewards/offers/OfferView.h"
#include "rewards/progress/ui/AchievementView.h"
#include "rewards/progress/ui/QuestView.h"

/// The templates of the tracker window's rows, for a column about 900 wide.
namespace Content {

VantorFramework::ProgressTracker::UI::AchievementView& AddAchievementRow(Style::Node list);
VantorFramework::ProgressTracker::UI::QuestView& AddQuestRow(Style::Node list);
VantorFramework::Tovarin::UI::OfferView& AddOfferRow(Style::Node list);

/// The Kovit icon and an amount beside it, which is the text returned.
Engine::Text& AddKovitAmount(Style::Node parent, const Style::Spot& spot);

}  // namespace Content
