#pragma once

#include "content/style/Spot.h"
#include "monetization/crosspromo/RecommendedGamesService.h"

namespace Content {

/// A card of about 280x380. Until it has its adverts it shows nothing and lets the pointer through.
Plugins::RecommendedGamesBlock::Scripts::RecommendedGamesService& AddCrossPromotionBlock(Style::Node parent,
                                                                                         const Style::Spot& spot);

}  // namespace Content
