#pragma once

namespace Content {

/// The UI kit's message, question and waiting windows. `AddWindowTemplates` calls it.
void AddPopUpTemplates();

}  // namespace Content
