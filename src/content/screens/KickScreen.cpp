/*
 * Builds what the player sees while tapping up the force of the final kick: the level badge, the
 * score, the force bar and the multiplier. The pieces are shared between two controllers,
 * LevelUIController for showing and filling them and FinishLevelController for those that fade or
 * move.
 */
#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "game/finish/FinishLevelController.h"
#include "game/finish/FinishProgress.h"
#include "game/screens/LevelUIController.h"

namespace Content {

using namespace Style;

namespace {

void AddForceBar(Node parent, LevelUIController& ui) {
    RectTransform& force = AddGroup(parent, "Force", At(Alignment::Bottom, {0, kBannerHeight + 70}, {860, 300}));
    // The whole group pops, while the pulses below act on its children, so the two don't contend
    // for one scale.
    AddPopIn(force);
    ui.preFinishForceElements = force.Owner();

    AddPulse(AddLabel(force, "Tap fast!", kHero.Sized(104), At(Alignment::Top, {-60, 0}, {620, 150})), 1.08f, 0.2f);
    Image& hand = AddIcon(force, "hand", At(Alignment::Top, {300, 0}, {150, 150}));
    Tilt(hand, 20);
    AddPulse(hand, 0.78f, 0.1f);

    Slider& slider = AddGauge(force, Strip(Alignment::Bottom, 92, {.left = 30, .right = 60, .bottom = 30}), kGreen);
    // Both anchors sit at the same share of the slider's width, so each mark stays at its fraction
    // whatever that width is. The shares are the borders between the colours in gauge.parts;
    // change them together.
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        AddBox(slider, kInk.WithAlpha(0.5f), 0, Sized(6, 80))
            .GetRectTransform()
            .SetAnchors({share, 0.5f}, {share, 0.5f});
    }
    AddIcon(slider, "kick", At(Alignment::Right, {96, 10}, {170, 170}));

    auto& gauge = force.Owner().AddComponent<FinishProgress>();
    gauge.slider = slider;
    // The fill is handed over here, not the track behind it.
    gauge.background = slider.fill;
    // The outer ranges reach past 0 and 1, so an empty, full or slightly overshooting bar still
    // falls within a colour.
    gauge.parts = {{kGreen, -1, 0.25f}, {kGold, 0.25f, 0.5f}, {kOrange, 0.5f, 0.75f}, {kRed, 0.75f, 2}};
    ui.preFinishProgressBar = gauge;
}

}  // namespace

void AddKickScreen(Node parent, LevelUIController& ui, FinishLevelController& finish) {
    RectTransform& screen = AddGroup(parent, "KickScreen");
    ui.preFinishElementsContainer = screen.Owner();

    RectTransform& corner = AddGroup(screen, "Level");
    // The fade covers the badge alone; the score hangs on the screen, outside this group.
    finish.smallProgressGroup = AddFade(corner);
    ui.preFinishCurrentLevelText = AddLevelBadge(corner);
    ui.preFinishScoreText = AddScoreLabel(screen);
    AddForceBar(screen, ui);

    // The multiplier rises from this origin into the score.
    RectTransform& origin = AddGroup(screen, "Multiplier", At(Alignment::Top, {0, -560}, {}));
    Text& multiplier = AddLabel(origin, "", kHero.Sized(200).Colored(kGold), Sized(1000, 280));
    // The CanvasGroup goes on the very object that the controller receives, not on the origin.
    AddFade(multiplier);
    finish.preFinishComboObject = multiplier.Owner();
}

}  // namespace Content
