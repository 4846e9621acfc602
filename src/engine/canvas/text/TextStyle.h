#pragma once

#include "engine/canvas/layout/Alignment.h"

namespace Engine {

/// How a text is set into its rectangle. Sizes are canvas units.
struct TextStyle {
    float size = 48;
    /// Above 0, a text that does not fit shrinks, down to this size at most.
    float minSize = 0;
    bool bold = false;
    Alignment alignment = Alignment::Center;
    /// Breaks lines at blanks and hyphens, and inside a word only when it is wider than a whole line.
    bool wrap = true;
    /// What still does not fit is cut off behind an ellipsis instead of sticking out.
    bool truncate = false;
    /// Tags are shown as they stand: for names, and all other text that comes from outside.
    bool plain = false;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.3f;
    /// Added between letters, in ems. Twice a text's `extraWeight` keeps them from touching.
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
