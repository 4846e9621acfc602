#pragma once

#include "engine/canvas/graphics/Text.h"

/// The one look of every screen. Lengths are units of the 1080x1920 canvas.
namespace Content::Style {

using namespace Engine;

/// Text on paper, outlines and shadows.
inline constexpr Color kInk = Color::Hex(0x232A5C);
inline constexpr Color kMutedInk = Color::Hex(0x646D9F);
inline constexpr Color kPaper = Color::Hex(0xFFFFFF);
/// Cards and rows on paper.
inline constexpr Color kMist = Color::Hex(0xE9EEFC);
/// Tracks, edges and whatever is switched off.
inline constexpr Color kSlate = Color::Hex(0xBFC9EA);

/// Go on, claim, yes.
inline constexpr Color kGreen = Color::Hex(0x35CC5B);
/// Any other action.
inline constexpr Color kBlue = Color::Hex(0x3399FF);
/// Costs an ad.
inline constexpr Color kOrange = Color::Hex(0xFF9D1F);
/// Closes, deletes, warns.
inline constexpr Color kRed = Color::Hex(0xFF4F66);
/// Headers, and all about Kovits.
inline constexpr Color kViolet = Color::Hex(0x8257F5);
/// Money and praise.
inline constexpr Color kGold = Color::Hex(0xFFD338);
/// The way out that should not tempt: "No, thanks".
inline constexpr Color kQuiet = Color::Hex(0x8E9AC8);

/// The darker, cooler side of a colour: a button's lip, the outline of its caption.
constexpr Color Shade(Color color, float depth = 0.3f) {
    return Lerp(color, color * kInk, depth * 1.15f);
}

/// The strip at the bottom of the safe area that belongs to the banner.
inline constexpr float kBannerHeight = 170;
inline constexpr float kButtonHeight = 140;
inline constexpr float kRowHeight = 150;
inline constexpr float kGap = 24;

/// How a label is set. It shrinks to half its size before it is cut off, so a longer translation still fits.
struct Font {
    float size = 42;
    Color color = kInk;
    /// Thickened strokes.
    bool heavy = false;
    /// Of an outline and a drop shadow, for text over the world or a colour. Clear for none.
    Color edge = Color::Clear();
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    /// Shows tags as they stand: for all text that comes from outside.
    bool plain = false;

    constexpr Font Sized(float value) const { return With(&Font::size, value); }
    constexpr Font Colored(Color value) const { return With(&Font::color, value); }
    constexpr Font Edged(Color value) const { return With(&Font::edge, value); }
    constexpr Font Left() const { return With(&Font::alignment, Alignment::Left); }
    constexpr Font Right() const { return With(&Font::alignment, Alignment::Right); }
    constexpr Font Wrapped() const { return With(&Font::wrap, true); }
    constexpr Font Plain() const { return With(&Font::plain, true); }

private:
    template <class T>
    constexpr Font With(T Font::*field, T value) const {
        Font changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// For paper.
inline constexpr Font kHeading{.size = 52, .heavy = true};
inline constexpr Font kStrong{.size = 42, .heavy = true};
inline constexpr Font kBody{.size = 42, .wrap = true};
inline constexpr Font kSmall{.size = 32, .color = kMutedInk, .wrap = true};
/// For the world, a dimmer or a colour.
inline constexpr Font kHero{.size = 128, .color = kPaper, .heavy = true, .edge = kInk};
inline constexpr Font kTitle = kHero.Sized(68);
inline constexpr Font kOverlay = kHero.Sized(48);

}  // namespace Content::Style
