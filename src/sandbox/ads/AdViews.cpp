/*
 * Builds the test ads in code, as boxes and text lines on a canvas of their own. The helpers add
 * an element and hand it back for the caller to place. AdView owns the canvas and destroys it at
 * its end; AdScreen and BannerStrip fill it in their constructors. After that, ShowTimeLeft keeps
 * an AdScreen's status, bar and close button up to date and has to be called as time passes.
 */
#include "sandbox/ads/AdViews.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/input/Screen.h"

namespace Sandbox {
namespace {

using namespace Engine;

constexpr int kBannerOrder = 100;
constexpr int kFullScreenOrder = 200;
constexpr float kBannerHeight = 150;

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kDark = Color::Hex(0x1C1F29);
constexpr Color kYellow = Color::Hex(0xFFD54F);

Color ColorOf(const InventedGame& game) {
    // Reads bare hexadecimal digits: "FF8000" gives 0xFF8000. Text that does not start with a
    // number gives 0, not an error.
    return Color::Hex(static_cast<std::uint32_t>(std::strtoul(game.color.c_str(), nullptr, 16)));
}

RectTransform& RectOf(const Component& element) {
    return RectTransform::Of(element.Owner());
}

Image& AddBox(Transform& parent, const char* name, Color color, Shape shape = {}) {
    Image& box = AddElement<Image>(parent, name);
    box.color = color;
    box.shape = shape;
    return box;
}

Text& AddLine(Transform& parent, std::string words, float size, Color color, Alignment alignment = Alignment::Center) {
    Text& line = AddElement<Text>(parent, "Line");
    // The smallest size is half the one asked for, so a line of size 100 has a lower limit of 50.
    line.SetStyle(
        {.size = size, .minSize = size / 2, .bold = true, .alignment = alignment, .wrap = false, .plain = true});
    line.SetText(std::move(words));
    line.color = color;
    return line;
}

RectTransform& AddLogo(Transform& parent, const InventedGame& game) {
    Image& logo = AddBox(parent, "Logo", kWhite);
    // The game's name picks the icon; the words on show are its title and description.
    logo.sprite = Resources::Load<Sprite>("sandbox/icons/" + game.name);
    return RectOf(logo);
}

RectTransform& AddTestMark(Transform& parent, float size) {
    RectTransform& mark = RectOf(AddBox(parent, "TestMark", kYellow, {.cornerRadius = size / 2}));
    AddLine(mark, "TEST AD", size, kDark).effects.extraWeight = 0.015f;
    return mark;
}

RectTransform& AddSafeArea(Transform& parent) {
    const Rect safe = Screen::SafeArea();
    RectTransform& area = RectTransform::Create("SafeArea", &parent);
    // Anchors are fractions of the screen: a safe area from y 60 to 2200 on a screen 2400 high
    // gives 0.025 to about 0.917. They are taken once, when the view is built.
    area.SetAnchors(safe.min / Screen::Size(), safe.Max() / Screen::Size());
    return area;
}

Button& AddCloseButton(Transform& parent) {
    Image& disc = AddBox(parent, "Close", kWhite, {.cornerRadius = Shape::kRound});
    // Two bars, turned 45 degrees either way, cross into an X.
    for (const float degrees : {45.f, -45.f}) {
        RectTransform& stroke = RectOf(AddBox(RectOf(disc), "Stroke", kDark, {.cornerRadius = Shape::kRound}));
        stroke.Place(Alignment::Center, {}, {62, 11}).SetLocalEulerAngles({0, 0, degrees});
    }
    return disc.Owner().AddComponent<Button>();
}

}  // namespace

AdView::AdView(const char* name, int sortingOrder) {
    Canvas& canvas = Canvas::Create(name, nullptr, CanvasMode::Phone);
    canvas.sortingOrder = sortingOrder;
    canvas.Owner().KeepAcrossLoads();
    root_ = canvas.Owner();
}

AdView::~AdView() {
    if (root_) Destroy(*root_);
}

void AdView::SetShown(bool shown) {
    if (root_) root_->SetActive(shown);
}

// Does not test root_, unlike SetShown and the destructor. The derived constructors call it right
// after the canvas is made.
RectTransform& AdView::Root() const {
    return RectTransform::Of(*root_);
}

AdScreen::AdScreen(const InventedGame& game, bool rewarded, std::function<void()> onClose)
    : AdView("FullScreenAd", kFullScreenOrder), rewarded_(rewarded) {
    AddBox(Root(), "Backdrop", ColorOf(game), {.bottomTint = Color::Hex(0x50506A)});
    RectTransform& area = AddSafeArea(Root());

    RectOf(AddBox(area, "Glow", kWhite.WithAlpha(0.22f), {.cornerRadius = Shape::kRound, .softness = 360}))
        .Place(Alignment::Center, {0, 260}, {760, 760});
    // The frame is 504 wide and the logo over it 480, which leaves a white rim of 12 on each side.
    RectOf(AddBox(area, "Frame", kWhite, {.cornerRadius = 122})).Place(Alignment::Center, {0, 260}, {504, 504});
    AddLogo(area, game).Place(Alignment::Center, {0, 260}, {480, 480});
    Text& title = AddLine(area, game.title, 100, kWhite);
    title.effects.extraWeight = 0.015f;
    RectOf(title).Place(Alignment::Center, {0, -140}, {960, 140});
    RectOf(AddLine(area, game.description, 48, kWhite.WithAlpha(0.85f))).Place(Alignment::Center, {0, -260}, {960, 80});

    AddTestMark(area, 42).Place(Alignment::TopLeft, {48, -64}, {270, 84});
    close_ = AddCloseButton(area);
    RectOf(*close_).Place(Alignment::TopRight, {-48, -48}, {116, 116});
    close_->onClick.Add(std::move(onClose));
    // A rewarded ad offers its close button from the start. An interstitial's stays inactive until
    // ShowTimeLeft is given a time of 0 or less.
    close_->Owner().SetActive(rewarded);

    // Empty until the first ShowTimeLeft, which also sets how far progress_ reaches.
    status_ = AddLine(area, "", 52, kWhite);
    RectOf(*status_).Place(Alignment::Bottom, {0, 300}, {900, 80});
    RectTransform& track = RectOf(AddBox(area, "Track", kWhite.WithAlpha(0.2f), {.cornerRadius = Shape::kRound}));
    track.Place(Alignment::Bottom, {0, 240}, {760, 24});
    progress_ = RectOf(AddBox(track, "Progress", kYellow, {.cornerRadius = Shape::kRound}));
    RectOf(AddLine(area, "The sandbox made this ad up. The game is not real.", 32, kWhite.WithAlpha(0.7f)))
        .Place(Alignment::Bottom, {0, 90}, {980, 60});
}

void AdScreen::ShowTimeLeft(double left, double length) {
    // Progress is the bar's right anchor within the track: 2 s left of 5 gives 0.6. The last call
    // can come late, with left below 0, hence the clamp. The length must not be 0.
    progress_->SetAnchors({0, 0}, {Clamp01(static_cast<float>(1 - left / length)), 1});
    if (left > 0) {
        // Rounds up, so 1.2 s reads as 2 and the count does not show 0 while time is left.
        status_->SetText(fmt::format("{} in {} s", rewarded_ ? "Reward" : "You can close this", std::ceil(left)));
    } else {
        status_->SetText(rewarded_ ? "Reward earned! Close to collect" : "Close to go on");
        close_->Owner().SetActive(true);
    }
}

Button* AdScreen::CloseButton() const {
    // The button exists from the start, so its active flag decides, not the reference.
    return close_->Owner().ActiveSelf() ? close_.Get() : nullptr;
}

BannerStrip::BannerStrip(const InventedGame& game, Platform::BannerEdge edge, std::function<void()> onTap)
    : AdView("BannerAd", kBannerOrder) {
    Image& back = AddBox(AddSafeArea(Root()), "Banner", ColorOf(game), {.bottomTint = Color::Hex(0xB0B0C4)});
    back.Owner().AddComponent<Button>().onClick.Add(std::move(onTap));
    RectOf(back).Dock(edge == Platform::BannerEdge::Top ? Alignment::Top : Alignment::Bottom, kBannerHeight);

    // Across the 1020, the texts start at 136, which is 26 after the logo of 110, and end at 796,
    // which is 24 before the test mark of 200.
    RectTransform& strip =
        RectTransform::Create("Content", &RectOf(back)).Place(Alignment::Center, {}, {1020, kBannerHeight});
    AddLogo(strip, game).Place(Alignment::Left, {}, {110, 110});
    RectOf(AddLine(strip, game.title, 44, kWhite, Alignment::Left)).Place(Alignment::Left, {136, 24}, {660, 60});
    RectOf(AddLine(strip, game.description, 32, kWhite.WithAlpha(0.85f), Alignment::Left))
        .Place(Alignment::Left, {136, -28}, {660, 46});
    AddTestMark(strip, 32).Place(Alignment::Right, {}, {200, 64});
}

}  // namespace Sandbox
