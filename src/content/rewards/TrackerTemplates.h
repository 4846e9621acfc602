#pragma once

namespace Content {

/// Adds the templates of the tracker's window and of its completion pop-up.
void AddTrackerTemplates();

}  // namespace Content
