#pragma once

#include "content/style/Spot.h"
#include "ui/lists/ElementSet.h"

namespace Content {

/// The picture of a sector is cut for this many.
inline constexpr int kWheelSectors = 8;
inline constexpr float kWheelDiameter = 840;

/// The fortune wheel with its rim, lamps, hub and, at the top, its pointer. Returns the part that turns.
VantorFramework::Utils::UI::ElementSet& AddWheel(Style::Node parent, const Style::Spot& spot);

}  // namespace Content
