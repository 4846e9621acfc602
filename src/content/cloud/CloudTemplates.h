#pragma once

namespace Content {

/// The redirect window, the account window and the pop-up that describes a cloud save.
void AddAccountTemplates();

void AddLeaderboardTemplate();

}  // namespace Content
