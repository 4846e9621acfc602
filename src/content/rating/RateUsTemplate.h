#pragma once

namespace Content {

/// Adds the rate-us window to the window manager's folder.
void AddRateUsTemplate();

}  // namespace Content
