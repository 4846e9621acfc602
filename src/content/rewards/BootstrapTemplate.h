#pragma once

#include "content/style/Spot.h"

namespace Content {

/// Adds the object that starts the rewards SDK to the start screen, which `parent` covers. It carries the Kovit
/// balance and the buttons of the tracker and of the wheel.
void AddRewardsBootstrap(Style::Node parent);

/// A counter that follows the wallet.
void AddKovitBalance(Style::Node parent, const Style::Spot& spot);

}  // namespace Content
