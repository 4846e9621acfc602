#pragma once

#include "content/style/Spot.h"

namespace Content {

/// Adds the fortune wheel's window.
void AddWheelTemplate();

/// The button that opens it, about 160x170. Its countdown hangs below that.
void AddWheelButton(Style::Node parent, const Style::Spot& spot);

}  // namespace Content
