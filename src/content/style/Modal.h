#pragma once

#include "content/style/Controls.h"

namespace Content::Style {

/// Darkens all that is behind it and swallows its taps. It reaches past its parent, so it covers the screen from
/// inside a safe area too.
Image& AddDimmer(Node parent, float strength = 0.72f);

struct ModalOptions {
    float width = 920;
    /// Of the whole panel; at most 1500. With 0 it is as high as what its body holds.
    float height = 0;
    bool closable = true;
    Color color = kViolet;
};

/// The frame of a window: a dimmer, and over it a panel with a coloured header.
struct Modal {
    Image& dimmer;
    /// Holds all but the dimmer: the thing to animate.
    RectTransform& panel;
    Text& title;
    /// A column under the header.
    RectTransform& body;
    /// Null unless it is closable.
    Button* close;
};

/// The panel is centred in what the banner leaves of `parent`.
Modal AddModal(Node parent, const Words& title, const ModalOptions& options = {});

}  // namespace Content::Style
