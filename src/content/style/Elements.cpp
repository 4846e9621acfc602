/*
 * Builds the elements that show something: labels, icons, boxes, and what is composed of them.
 * `AddBox` is the base of everything but labels; it turns the pointer off, and `AddPanel` turns it
 * on again for its sheet. Icons are boxes with a sprite, and glows and spinners are icons.
 * Elements are named after their role, replacing the name that `AddBox` gave them.
 */
#include "content/style/Elements.h"

#include "base/errors/Error.h"
#include "engine/assets/Resources.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/Rotator.h"

namespace Content::Style {

using VantorFramework::Utils::UI::LocalizedText;
using VantorFramework::Utils::UI::Rotator;

Words Key(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

Text& AddLabel(Node parent, const Words& words, const Font& font, const Spot& spot) {
    auto& label = AddGroup(parent, "Label", spot).Owner().AddComponent<Text>();
    const float weight = font.heavy ? 0.024f : 0;
    label.color = font.color;
    label.effects.extraWeight = weight;
    // A clear edge has an alpha of 0 and leaves the label without outline and shadow.
    if (font.edge.a > 0) {
        label.effects.outlineWidth = 0.085f;
        label.effects.outlineColor = label.effects.shadowColor = font.edge;
        label.effects.shadowOffset = {0, -0.07f};
    }
    label.SetStyle({.size = font.size,
                    .minSize = font.size / 2,
                    .bold = true,
                    .alignment = font.alignment,
                    .wrap = font.wrap,
                    .truncate = true,
                    .plain = font.plain,
                    .letterSpacing = weight * 1.5f});
    label.SetText(words.text);
    // Labels with fixed words get no `LocalizedText`, so code can set their text freely.
    if (words.isKey) label.Owner().AddComponent<LocalizedText>([&](LocalizedText& text) { text.key = words.text; });
    return label;
}

std::shared_ptr<Sprite> IconSprite(const std::string& name) {
    auto sprite = Resources::Load<Sprite>("Icons/" + name);
    // A misspelled name fails while the screen is being built, not as a blank picture later.
    if (!sprite) throw ArgumentError("There is no icon named " + name);
    return sprite;
}

Image& AddIcon(Node parent, const std::string& name, const Spot& spot, Color tint) {
    Image& icon = AddBox(parent, tint, 0, spot);
    icon.Owner().SetName("Icon");
    icon.sprite = IconSprite(name);
    // The sprite keeps its proportions inside the spot, which need not have the same ones.
    icon.preserveAspect = true;
    return icon;
}

Image& AddBox(Node parent, Color color, float radius, const Spot& spot) {
    auto& box = AddGroup(parent, "Box", spot).Owner().AddComponent<Image>();
    box.color = color;
    box.shape.cornerRadius = radius;
    // Boxes lie on top of tap areas, so they must not take the pointer from them. Set this to true
    // on a box that has to stop or receive taps.
    box.raycastTarget = false;
    return box;
}

Image& AddGlow(Node parent, Color color, const Spot& spot) {
    return AddIcon(parent, "glow", spot, color);
}

// Both boxes are loose, so a layout on the panel arranges its contents and not its background. The
// lower box shows as an edge of 16 units below the sheet; it starts 56 down, past the rounded top
// corners, where it would otherwise show.
RectTransform& AddPanel(Node parent, const Spot& spot, Color color) {
    constexpr float kRadius = 56;
    RectTransform& panel = AddGroup(parent, "Panel", spot);
    AddBox(panel, Lerp(Shade(color), kSlate * color, 0.7f), kRadius, Loose(Fill({.top = kRadius, .bottom = -16})));
    AddBox(panel, color, kRadius, Loose()).raycastTarget = true;
    return panel;
}

Image& AddCard(Node parent, const Spot& spot, Color color) {
    return AddBox(parent, color, 36, spot);
}

Slider& AddBar(Node parent, const Spot& spot, Color color, Color track) {
    Image& back = AddBox(parent, track, Shape::kRound, spot);
    back.Owner().SetName("Bar");
    Image& fill = AddBox(back, color, Shape::kRound, Fill(Margins::All(6)));
    fill.shape.bottomTint = {0.96f, 0.86f, 0.8f};
    return back.Owner().AddComponent<Slider>([&](Slider& bar) { bar.fill = fill; });
}

// The icon spans from -14 to 94, and the number starts at 100. At a height of 88 the icon also
// sticks out by 10 above and below.
Text& AddCounter(Node parent, const std::string& icon, const Spot& spot) {
    Image& capsule = AddBox(parent, kInk.WithAlpha(0.72f), Shape::kRound, spot);
    capsule.Owner().SetName("Counter");
    AddIcon(capsule, icon, At(Alignment::Left, {-14, 0}, {108, 108}));
    return AddLabel(capsule, "0", kHeading.Colored(kPaper), Fill({.left = 100, .right = 26}));
}

Image& AddBadge(Node parent, const Words& words) {
    // Loose, so that a badge on a row or column does not move its other children.
    Image& badge = AddBox(parent, kRed, Shape::kRound, Loose(At(Alignment::TopRight, {14, 14}, {60, 60})));
    badge.Owner().SetName("Badge");
    badge.shape.outlineWidth = 5;
    AddLabel(badge, words, kStrong.Sized(34).Colored(kPaper), Fill(Margins::All(6)));
    return badge;
}

Image& AddSpinner(Node parent, const Spot& spot, Color color) {
    Image& spinner = AddIcon(parent, "spinner", spot, color);
    spinner.Owner().SetName("Spinner");
    spinner.Owner().AddComponent<Rotator>().speed = -Rotator::kOneTurnASecond;
    return spinner;
}

}  // namespace Content::Style
