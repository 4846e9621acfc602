#pragma once

#include <string>

#include "content/style/Elements.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"

/// The pieces that the player operates. Every button answers a press, and is grey while it is not `interactable`.
namespace Content::Style {

/// A button with no look of its own, around whatever is added to it.
Button& AddTapArea(Node parent, const Spot& spot = Fill());
/// The raised look of a button, without the button. Returns its face.
RectTransform& AddKeycap(Node parent, Color color, const Spot& spot = Fill(), float radius = 40);
/// A raised button with nothing on it yet: add to its `FaceOf`.
Button& AddBlankButton(Node parent, Color color, const Spot& spot, float radius = 40);
/// The colour is its role (see Theme.h). An icon stands before the caption.
Button& AddButton(Node parent, const Words& caption, Color color = kGreen, const Spot& spot = Tall(kButtonHeight),
                  const std::string& icon = "");
/// For whatever costs watching an ad.
Button& AddAdButton(Node parent, const Words& caption, const Spot& spot = Tall(kButtonHeight));
Button& AddIconButton(Node parent, const std::string& icon, Color color = kBlue, const Spot& spot = Sized(124, 124));
/// Only words.
Button& AddTextButton(Node parent, const Words& caption, const Font& font = kStrong.Colored(kMutedInk),
                      const Spot& spot = Tall(100));

/// The top of a raised button, which holds its caption and icon.
RectTransform& FaceOf(const Button& button);
/// The first label in or below `node`, shown or not. Raises `ArgumentError` when there is none.
Text& CaptionOf(Node node);

/// A button with two looks. Its owner activates one of them; it is built with `on` showing.
struct TwoStateButton {
    Button& button;
    SceneObject& on;
    SceneObject& off;
};

TwoStateButton AddToggle(Node parent, const Spot& spot = Sized(170, 92));
/// `on` covers `off`, so switching that one alone is enough. Put tabs in a row.
TwoStateButton AddTab(Node parent, const Words& caption, const Spot& spot = Flex());

InputField& AddInputField(Node parent, const Words& placeholder, const Spot& spot = Tall(120));

/// A list whose `content` lines up its children and grows with them.
ScrollView& AddScrollList(Node parent, const Spot& spot = Flex(), float spacing = 16);
/// A card that lines up its children from left to right.
Image& AddListRow(Node parent, float height = kRowHeight, Color color = kMist);

}  // namespace Content::Style
