/*
 * Builds buttons, toggles, tabs, input fields and lists out of the plain elements. A button starts
 * as a bare tap area that fills its spot, and its look is added inside as children, which let the
 * pointer through to it. Raised buttons get a keycap, whose child named "Face" is where captions
 * and icons go; `FaceOf` finds it again by that name. Two-state buttons hold two complete looks,
 * the `off` one built first so that `on` lies over it.
 */
#include "content/style/Controls.h"

#include "base/errors/Error.h"
#include "engine/canvas/layout/StackLayout.h"
#include "ui/widgets/ButtonClickBounce.h"

namespace Content::Style {
namespace {

// How far the face of a keycap stands above its lip.
constexpr float kLip = 12;

// Returns the whole look, track and knob together, so that one `SetActive` switches it. The knob
// is 74 high in a toggle of 92, which leaves 9 above and below; the inset of 9 matches that at the
// side, and is negative on the right to point inwards.
SceneObject& AddToggleLook(Node toggle, Color color, Alignment knobSide) {
    Image& track = AddBox(toggle, color, Shape::kRound);
    track.shape.topTint = Shade(kPaper, 0.15f);
    const float inset = knobSide == Alignment::Left ? 9 : -9;
    AddBox(track, kPaper, Shape::kRound, At(knobSide, {inset, 0}, {74, 74})).shape.bottomTint = kMist;
    return track.Owner();
}

SceneObject& AddTabLook(Node tab, const Words& caption, Color color, const Font& font) {
    Image& look = AddBox(tab, color, 32);
    AddLabel(look, caption, font, Fill(Margins::Symmetric(20, 8)));
    return look.Owner();
}

}  // namespace

Button& AddTapArea(Node parent, const Spot& spot) {
    auto& button = AddGroup(parent, "Button", spot).Owner().AddComponent<Button>();
    button.disabledTint = {1.2f, 1.2f, 1.2f};
    button.Owner().AddComponent<VantorFramework::Utils::UI::ButtonClickBounce>();
    return button;
}

// Lip and face are equally high, each `kLip` short of the cap: the lip leaves it free at the top,
// the face at the bottom. The lip is added first, so the face covers all of it but the lowest 12
// units.
RectTransform& AddKeycap(Node parent, Color color, const Spot& spot, float radius) {
    RectTransform& cap = AddGroup(parent, "Keycap", spot);
    AddBox(cap, Shade(color, 0.38f), radius, Fill({.top = kLip}));
    Image& face = AddBox(cap, Lerp(color, kPaper, 0.16f), radius, Fill({.bottom = kLip}));
    face.Owner().SetName("Face");
    face.shape.bottomTint = Lerp(kPaper, color, 0.35f) * Shade(kPaper, 0.04f);
    // The highlight moves in with the corner radius, to clear the curve: 22 units at the default
    // of 40.
    AddBox(face, kPaper.WithAlpha(0.4f), Shape::kRound, At(Alignment::TopLeft, {radius * 0.55f, -11}, {34, 11}));
    return face.GetRectTransform();
}

Button& AddBlankButton(Node parent, Color color, const Spot& spot, float radius) {
    Button& button = AddTapArea(parent, spot);
    AddKeycap(button, color, Fill(), radius);
    return button;
}

Button& AddButton(Node parent, const Words& caption, Color color, const Spot& spot, const std::string& icon) {
    Button& button = AddBlankButton(parent, color, spot);
    RectTransform& face = FaceOf(button);
    if (!icon.empty()) AddIcon(face, icon, Strip(Alignment::Left, 84, {.left = 30, .top = 16, .bottom = 16}));
    // The icon starts 30 in and is 84 wide, so it ends at 114 and the caption starts 10 further
    // on.
    AddLabel(face, caption, kOverlay.Sized(52).Edged(Shade(color, 0.55f)),
             Fill({.left = icon.empty() ? 26.0f : 124.0f, .top = 8, .right = 26, .bottom = 8}));
    return button;
}

Button& AddAdButton(Node parent, const Words& caption, const Spot& spot) {
    return AddButton(parent, caption, kOrange, spot, "video");
}

Button& AddIconButton(Node parent, const std::string& icon, Color color, const Spot& spot) {
    Button& button = AddBlankButton(parent, color, spot, 36);
    // Anchors are fractions of the face, so the icon keeps to its middle 68% at whatever size the
    // button has.
    AddIcon(FaceOf(button), icon).GetRectTransform().SetAnchors(Vec2(0.16f), Vec2(0.84f));
    return button;
}

Button& AddTextButton(Node parent, const Words& caption, const Font& font, const Spot& spot) {
    Button& button = AddTapArea(parent, spot);
    AddLabel(button, caption, font);
    return button;
}

// The face is two levels down, in the keycap in the button. A button without a keycap, such as a
// text button, serves as its own face.
RectTransform& FaceOf(const Button& button) {
    const SceneObject* face = button.Owner().FindChild("Face");
    return RectTransform::Of(face ? *face : button.Owner());
}

// Hidden labels count, so a caption can be set before its look is shown. A tab has two labels, one
// in each look: pass `on` or `off` to choose between them.
Text& CaptionOf(Node node) {
    auto* caption = node->Owner().GetComponentInChildren<Text>(Inactive::Include);
    if (!caption) throw ArgumentError(node->Owner().Name() + " has no label");
    return *caption;
}

TwoStateButton AddToggle(Node parent, const Spot& spot) {
    Button& button = AddTapArea(parent, spot);
    SceneObject& off = AddToggleLook(button, kSlate, Alignment::Left);
    // The looks have their knobs at opposite ends, and the toggle starts with `on` showing.
    off.SetActive(false);
    return {button, AddToggleLook(button, kGreen, Alignment::Right), off};
}

TwoStateButton AddTab(Node parent, const Words& caption, const Spot& spot) {
    Button& button = AddTapArea(parent, spot);
    SceneObject& off = AddTabLook(button, caption, kMist, kStrong.Colored(kMutedInk));
    return {button, AddTabLook(button, caption, kBlue, kStrong.Colored(kPaper).Edged(Shade(kBlue, 0.5f))), off};
}

InputField& AddInputField(Node parent, const Words& placeholder, const Spot& spot) {
    Image& box = AddCard(parent, spot);
    box.shape.outlineWidth = 5;
    box.shape.outlineColor = kSlate;
    const Spot inside = Fill(Margins::Symmetric(32, 8));
    return box.Owner().AddComponent<InputField>([&](InputField& field) {
        // `Plain` shows tags in the typed text as they stand. Text and placeholder share one spot,
        // so typing begins where the placeholder stood.
        field.label = AddLabel(box, "", kStrong.Plain(), inside);
        field.placeholder = AddLabel(box, placeholder, kBody.Colored(kQuiet), inside).Owner();
    });
}

ScrollView& AddScrollList(Node parent, const Spot& spot, float spacing) {
    ScrollView& list = ScrollView::Create("List", *parent);
    // The list is not made by `AddGroup`, which would have applied the spot, so it is applied
    // here.
    spot(*Node(list));
    list.content->Owner().AddComponent<StackLayout>().spacing = spacing;
    // Without this the content would keep its height however many rows are added.
    list.content->Owner().AddComponent<LayoutItem>().fitHeight = true;
    return list;
}

Image& AddListRow(Node parent, float height, Color color) {
    Image& card = AddCard(parent, Tall(height), color);
    card.Owner().SetName("ListRow");
    auto& row = card.Owner().AddComponent<StackLayout>();
    row.axis = Axis::Horizontal;
    row.spacing = kGap;
    row.padding = Margins::Symmetric(28, 16);
    row.alignment = Alignment::Left;
    return card;
}

}  // namespace Content::Style
