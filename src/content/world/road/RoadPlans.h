#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Content {

/// A stretch of road seen from above: its left, middle and right lane, run from left to right, a character to a cell.
///
///     a b c   a block of that row. One row, at random, has the colour to collect, so each must be worth following.
///     o       a coin
///     X       spikes
///     S       a saw, which swings from its side of the road to the other
///     |       a colour gate across all lanes, written in the middle one. The part's own blocks keep the old colour.
///     .       nothing
///
/// Changing by one lane takes four free cells, by two lanes six. Room to get ready is added before every plan.
using Lanes = std::array<std::string_view, 3>;

struct RoadPlan {
    std::string_view name;
    int firstLevel = 1;
    /// Never with a gate: a bonus road has no other colour to change to.
    bool isForBonusLevels = false;
    Lanes lanes;
};

/// The parts that levels are made of.
std::span<const RoadPlan> RoadPlans();
/// What every level begins with. All of its rows have the colour to collect.
Lanes StartLanes();

}  // namespace Content
