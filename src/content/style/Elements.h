#pragma once

#include <memory>
#include <string>
#include <utility>

#include "content/style/Spot.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"

/// The pieces that only show something. All but a panel let the pointer through.
namespace Content::Style {

/// What a label says: a text as it stands, or a `Key`.
struct Words {
    Words(const char* literal = "") : text(literal) {}
    Words(std::string literal) : text(std::move(literal)) {}

    std::string text;
    bool isKey = false;
};

/// A row of the text sheet. The label follows the language.
Words Key(std::string key);

Text& AddLabel(Node parent, const Words& words, const Font& font = kBody, const Spot& spot = Fill());

/// The picture "Icons/<name>". Raises `ArgumentError` when there is none.
std::shared_ptr<Sprite> IconSprite(const std::string& name);
/// The white icons take any `tint`.
Image& AddIcon(Node parent, const std::string& name, const Spot& spot = Fill(), Color tint = kPaper);

/// A flat rounded rectangle.
Image& AddBox(Node parent, Color color, float radius, const Spot& spot = Fill());
/// A soft round light behind a prize.
Image& AddGlow(Node parent, Color color, const Spot& spot = Fill());
/// A raised sheet that stops the pointer.
RectTransform& AddPanel(Node parent, const Spot& spot, Color color = kPaper);
/// A flat field on a panel.
Image& AddCard(Node parent, const Spot& spot, Color color = kMist);

/// A gauge from 0 to 1; its `fill` is the coloured part.
Slider& AddBar(Node parent, const Spot& spot, Color color = kGreen, Color track = kSlate);

/// A dark capsule with an icon on its left end, for a balance: the number is the text returned. About 300x88.
Text& AddCounter(Node parent, const std::string& icon, const Spot& spot);

/// A red dot on the parent's top right corner. Its text, if any, is its child.
Image& AddBadge(Node parent, const Words& words = "!");

/// Turns for as long as it is active.
Image& AddSpinner(Node parent, const Spot& spot = Sized(96, 96), Color color = kViolet);

}  // namespace Content::Style
