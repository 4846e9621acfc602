/*
 * Builds the frame of a window in layers: the dimmer, the panel over it, then the header and the
 * body inside the panel. The panel stacks its contents below the header, which is loose and takes
 * no part in that.
 */
#include "content/style/Modal.h"

#include "engine/canvas/layout/StackLayout.h"

namespace Content::Style {

Image& AddDimmer(Node parent, float strength) {
    // The negative margins carry it 600 units past each side of the parent.
    Image& dimmer = AddBox(parent, Color::Hex(0x141842, strength), 0, Fill(Margins::All(-600)));
    dimmer.Owner().SetName("Dimmer");
    dimmer.raycastTarget = true;
    return dimmer;
}

Modal AddModal(Node parent, const Words& title, const ModalOptions& options) {
    constexpr float kHeaderHeight = 160;
    const bool fitted = options.height <= 0;

    Image& dimmer = AddDimmer(parent);
    // Half the banner's 170, less 20, lifts the panel by 65.
    const Spot centre = At(Alignment::Center, {0, kBannerHeight / 2 - 20}, {options.width, options.height});
    RectTransform& panel = AddPanel(parent, fitted ? FitHeight(centre) : centre);
    panel.Owner().AddComponent<StackLayout>().padding = {
        .left = 48, .top = kHeaderHeight + 44, .right = 48, .bottom = 48};

    // Only the header's top corners are round: a square strip covers the lower two.
    Image& header = AddBox(panel, options.color, 54, Loose(Strip(Alignment::Top, kHeaderHeight, {-1, -1, -1, 0})));
    // Its 60 units are more than the corner radius of 54, so no curve is left at the bottom.
    AddBox(header, options.color, 0, Strip(Alignment::Bottom, 60));
    AddBox(header, Shade(options.color), 0, Strip(Alignment::Bottom, 10));
    // The close button takes 132 units on the right. Keeping 140 free on both sides clears it and
    // leaves the title centred.
    Text& label = AddLabel(
        header, title, kTitle.Sized(64).Edged(Shade(options.color, 0.6f)),
        Fill({.left = options.closable ? 140.0f : 48.0f, .right = options.closable ? 140.0f : 48.0f, .bottom = 10}));
    Button* close = nullptr;
    if (options.closable) {
        close = &AddIconButton(header, "close", kRed, At(Alignment::Right, {-24, 4}, {108, 112}));
        close->Owner().SetName("Close");
    }
    // A fitted panel takes its height from the body, so the body must fit its own content. With a
    // fixed height the body fills what is left.
    return {dimmer, panel, label, AddColumn(panel, fitted ? FitHeight() : Flex(), 28, Alignment::Top), close};
}

}  // namespace Content::Style
