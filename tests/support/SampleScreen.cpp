/*
 * Builds one canvas in code: a dim layer, a title, and a panel whose column holds rich text,
 * gauges, a long list, a text field and buttons. `AddBox`, `AddText` and `AddRow` create an
 * element under the given parent and return it, so that the caller can go on to set what is
 * special about it. `BuildSampleScreen` adds the parts from top to bottom, and the stack layouts
 * arrange them in that order.
 */
#include "support/SampleScreen.h"

#include <string>

#include <fmt/format.h>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/StackLayout.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Color kInk = Color::Hex(0x25305A);
constexpr Color kPale = Color::Hex(0xE4EAF8);

constexpr const char* kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
<circle cx="16" cy="16" r="15" fill="#F5A300"/><path d="M16 6 24 22H8Z" fill="#FFE680"/></svg>)";

// Centres the box at a fixed size. Callers that want it elsewhere place it again through the
// returned image, and those pass an empty size when the new placing brings its own.
Image& AddBox(Transform& parent, Vec2 size, Color color, Shape shape) {
    auto& image = AddElement<Image>(parent, "Box");
    image.GetRectTransform().Place(Alignment::Center, {}, size);
    image.color = color;
    image.shape = shape;
    return image;
}

Text& AddText(Transform& parent, std::string words, const TextStyle& style, Color color = kInk) {
    auto& text = AddElement<Text>(parent, "Text");
    text.SetText(std::move(words));
    text.SetStyle(style);
    text.color = color;
    return text;
}

Transform& AddRow(Transform& parent, float height) {
    auto& row = AddElement<StackLayout>(parent, "Row");
    row.axis = Axis::Horizontal;
    row.spacing = 24;
    RectTransform::Of(row.Owner()).Dock(Alignment::Top, height);
    return row.GetTransform();
}

void AddList(Transform& parent, const std::shared_ptr<Sprite>& icon) {
    auto& list = ScrollView::Create("List", parent);
    // The list has a flexible height instead of a fixed one. Of the 1288 inside the panel's
    // padding, the gauges, the field and the buttons take 120 + 100 + 130 and the four gaps 128,
    // which leaves 810 for the list and the text above it.
    list.Owner().AddComponent<LayoutItem>().flex = 1;
    list.content->Owner().AddComponent<StackLayout>().spacing = 12;
    // The content is as high as its rows: 30 of 100 with 29 gaps of 12 make 3348, more than the
    // whole panel, so there is always something to scroll.
    list.content->Owner().AddComponent<LayoutItem>().fitHeight = true;
    for (int i = 1; i <= 30; ++i) {
        RectTransform& row =
            AddBox(*list.content, {}, kPale, {.cornerRadius = 24}).GetRectTransform().Dock(Alignment::Top, 100);
        Image& picture = AddBox(row, {}, Color::White(), {});
        // The picture ends at 16 + 72 = 88, and the text beside it starts at 110, which leaves 22
        // between them.
        picture.GetRectTransform().Place(Alignment::Left, {16, 0}, {72, 72});
        picture.sprite = icon;
        // Rows 2, 4, 6 and so on are grey, so both looks stand next to each other.
        picture.greyscale = i % 2 == 0;
        AddText(row, fmt::format("{}. Игрок with a name far too long for its row", i),
                {.size = 36, .alignment = Alignment::Left, .wrap = false, .truncate = true})
            .GetRectTransform()
            .Stretch({.left = 110, .right = 20});
    }
}

// Three circles of 120, two tracks of 170 and four gaps of 24 make 796, which fits the 828 left
// between the panel's paddings.
void AddGauges(Transform& parent) {
    for (const float amount : {0.2f, 0.7f}) {
        Image& dial = AddBox(parent, {120, 120}, Color::Hex(0x8A5CF6), {.cornerRadius = Shape::kRound});
        dial.fillMethod = FillMethod::Radial;
        dial.fillAmount = amount;
    }
    // With a clear fill only the outline remains, which makes a ring.
    AddBox(parent, {120, 120}, Color::Clear(),
           {.cornerRadius = Shape::kRound, .outlineWidth = 14, .outlineColor = kInk});
    for (const float amount : {0.1f, 0.6f}) {
        Image& track = AddBox(parent, {170, 48}, kPale, {.cornerRadius = Shape::kRound});
        // The bar has the size and shape of its track, so `fillAmount` alone decides how much of
        // the track it covers.
        AddBox(track.GetTransform(), {170, 48}, Color::Hex(0xFF7A3D), track.shape).fillAmount = amount;
    }
}

// The same button twice, the second one disabled. Two of 380 and a gap of 24 make 784, within the
// 828 of the row.
void AddButtons(Transform& parent) {
    for (const bool interactable : {true, false}) {
        Image& face =
            AddBox(parent, {380, 130}, Color::Hex(0x3FD06A), {.cornerRadius = 44, .bottomTint = {0.7f, 0.8f, 0.8f}});
        face.Owner().AddComponent<Button>().interactable = interactable;
        AddText(face.GetTransform(), "Play", {.size = 60, .bold = true}, Color::White()).effects.shadowColor =
            kInk.WithAlpha(0.4f);
    }
}

}  // namespace

Canvas& BuildSampleScreen() {
    Canvas& canvas = Canvas::Create("Sample");
    RectTransform& root = canvas.GetRectTransform();
    AddElement<Image>(root, "Dim").color = kInk.WithAlpha(0.4f);
    Text& title =
        AddText(root, "Victory ×2.5", {.size = 150, .bold = true, .letterSpacing = 0.05f}, Color::Hex(0xFFD23F));
    title.GetRectTransform().Dock(Alignment::Top, 300);
    title.effects = {.extraWeight = 0.025f,
                     .outlineWidth = 0.08f,
                     .outlineColor = kInk,
                     .shadowColor = kInk.WithAlpha(0.5f),
                     .shadowSoftness = 0.1f};

    // The panel's shadow: it has the size and corners of the panel, and shows around it only
    // through its soft edge and its shift of 20.
    AddBox(root, {940, 1400}, kInk.WithAlpha(0.5f), {.cornerRadius = 64, .softness = 60})
        .GetRectTransform()
        .SetAnchoredPosition({0, -20});
    RectTransform& panel = AddBox(root, {940, 1400}, Color::White(), {.cornerRadius = 64}).GetRectTransform();
    auto& column = panel.Owner().AddComponent<StackLayout>();
    column.padding = Margins::All(56);
    column.spacing = 32;

    // The height depends on how the words wrap, so it is fitted to them. The text mixes a coloured
    // link, bold, Cyrillic, a Han character and digits.
    AddText(panel,
            "To play, accept the <color=#2F7BFF><link=terms>terms of use</link></color>. <b>Съешь ещё этих мягких "
            "булок</b>, just flying off: 漢 0123456789",
            {.size = 40})
        .Owner()
        .AddComponent<LayoutItem>()
        .fitHeight = true;
    AddGauges(AddRow(panel, 120));
    AddList(panel, std::make_shared<Sprite>(Texture::FromSvg(kCoin)));

    Image& box =
        AddBox(panel, {800, 100}, Color::White(), {.cornerRadius = 24, .outlineWidth = 4, .outlineColor = kInk});
    auto& field = box.Owner().AddComponent<InputField>();
    field.label = AddText(box.GetTransform(), "", {});
    field.SetText("Your name");
    field.Focus();
    AddButtons(AddRow(panel, 130));
    return canvas;
}

}  // namespace Testing
