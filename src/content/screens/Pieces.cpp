/*
 * Holds the pieces that several screens share, each built on the parent and spot it is given. Most
 * return the component that a controller has to update later, such as a text or slider, and leave
 * its content to that controller.
 */
#include "content/screens/Pieces.h"

#include <utility>

#include "content/screens/Effects.h"
#include "game/screens/LevelsProgress.h"
#include "game/sound/AudioManager.h"

namespace Content {

using namespace Style;

RectTransform& AddLogo(Node parent, const Spot& spot) {
    RectTransform& logo = AddGroup(parent, "Logo", spot);
    Tilt(logo, 4);
    AddLabel(logo, "MORVANE", kHero.Sized(138), At(Alignment::Top, {}, {900, 180}));
    AddLabel(logo, "RUNNER", kHero.Sized(104).Colored(kGold), At(Alignment::Top, {56, -138}, {600, 140}));
    AddIcon(logo, "speed", At(Alignment::Top, {-256, -156}, {104, 104}));
    return logo;
}

RectTransform& AddLevelRow(Node parent, const Spot& spot, bool currentIsPassed) {
    constexpr int kMarkers = 5;
    constexpr float kPitch = 128;
    // Centres the row about 0: markers 0 to 4 stand at -256, -128, 0, 128 and 256. Half indexes
    // fall between them, so the first connector is at -192.
    const auto across = [](float index) { return Vec2((index - (kMarkers - 1) / 2.0f) * kPitch, 0); };

    RectTransform& row = AddGroup(parent, "LevelRow", spot);
    auto& progress = row.Owner().AddComponent<LevelsProgress>();
    progress.currentLevelTexture = IconSprite("marker-passed")->texture;
    progress.currentLevelColorText = kPaper;
    progress.currentLevelColor = kGreen;
    progress.isColorCurrentLevel = currentIsPassed;

    // The dark bar is 28 high and the connectors 16, which leaves an edge of 6 above and below.
    AddBox(row, kInk, 0, Sized(kPitch * (kMarkers - 1), 28));
    for (int i = 0; i < kMarkers - 1; ++i) {
        auto& connector = AddGroup(row, "Connector", At(Alignment::Center, across(i + 0.5f), {kPitch, 16}))
                              .Owner()
                              .AddComponent<RawImage>();
        connector.raycastTarget = false;
        progress.backgrounds.emplace_back(connector);
    }
    // Added after the connectors so that the markers cover their ends. Levels, texts and
    // backgrounds are filled from left to right, and LevelsProgress gets them in that order.
    for (int i = 0; i < kMarkers; ++i) {
        RawImage& marker = AddRawIcon(row, "marker", At(Alignment::Center, across(i), {96, 96}));
        progress.levels.emplace_back(marker);
        progress.levelsText.emplace_back(AddLabel(marker, "", kStrong, Fill(Margins::All(14))));
    }
    // The star marks the last of the five, whichever level it stands for.
    AddIcon(*progress.levels.back(), "star", At(Alignment::TopRight, {22, 22}, {58, 58}));
    return row;
}

Text& AddLevelBadge(Node parent) {
    Image& disc = AddBox(parent, kViolet, Shape::kRound, At(Alignment::TopLeft, {36, -34}, {124, 124}));
    disc.shape.outlineWidth = 7;
    disc.shape.outlineColor = kInk;
    disc.shape.bottomTint = Shade(kPaper, 0.2f);
    return AddLabel(disc, "", kHeading.Sized(60).Colored(kPaper), Fill(Margins::All(16)));
}

Text& AddScoreLabel(Node parent) {
    return AddLabel(parent, "0", kHero, At(Alignment::Top, {0, -170}, {800, 180}));
}

Slider& AddGauge(Node parent, const Spot& spot, Color color) {
    Slider& gauge = AddBar(parent, spot, color, Lerp(kInk, kSlate, 0.3f));
    // The track is the image on the slider's own object; the reference makes the outline apply to
    // it and not to a copy.
    Shape& track = gauge.GetComponent<Image>()->shape;
    track.outlineWidth = 7;
    track.outlineColor = kInk;
    return gauge;
}

// For icons whose texture is replaced later, as on the level row. It takes the sprite's texture
// alone, without any region of it.
RawImage& AddRawIcon(Node parent, const std::string& name, const Spot& spot) {
    auto& icon = AddGroup(parent, "Icon", spot).Owner().AddComponent<RawImage>();
    icon.texture = IconSprite(name)->texture;
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

Button& Clicking(Button& button, std::string name) {
    button.Owner().SetName(std::move(name));
    // The manager is looked up at each click and not when the button is built, because
    // BuildLevelScreens creates the sound player after the screens.
    button.onClick.Add([] { AudioManager::Manager()->Play("Click"); });
    return button;
}

}  // namespace Content
