#pragma once

#include "content/style/Spot.h"
#include "ui/cloud/ConnectionPanel.h"

namespace Content {

/// A bar, about 120 high, that shows only while the backend is out of reach. Whatever else should follow the connection
/// goes into the panel's two lists of objects.
VantorFramework::Utils::UI::ConnectionPanel& AddConnectionPanel(Style::Node parent,
                                                                const Style::Spot& spot = Style::Fill());

}  // namespace Content
