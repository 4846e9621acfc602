#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "game/screens/LevelUIController.h"

namespace Content {

using namespace Style;

namespace {

void AddHowToPlay(Node parent) {
    RectTransform& hint = AddGroup(parent, "HowToPlay", At(Alignment::Bottom, {0, kBannerHeight + 420}, {1000, 200}));
    AddPulse(AddLabel(hint, "Drag to run. Collect your colour!", kOverlay.Sized(50), Strip(Alignment::Top, 76)), 1.04f,
             0.7f);

    Image& track = AddBox(hint, kInk.WithAlpha(0.72f), Shape::kRound, At(Alignment::Top, {0, -90}, {440, 52}));
    AddIcon(track, "back", At(Alignment::Left, {12, 0}, {36, 36}));
    AddIcon(track, "next", At(Alignment::Right, {-12, 0}, {36, 36}));
    Image& knob = AddBox(track, kGold, Shape::kRound, At(Alignment::Center, {-140, 0}, {38, 38}));
    AddIcon(knob, "hand", At(Alignment::Center, {10, -44}, {108, 108}));
    AddSway(knob, {280, 0}, 0.9f);
}

}  // namespace

void AddStartScreen(Node parent, LevelUIController& ui) {
    RectTransform& screen = AddGroup(parent, "StartScreen");
    ui.startElementsContainer = screen.Owner();
    AddSway(AddLogo(screen, At(Alignment::Top, {0, -180}, {760, 280})), {0, 12}, 1.6f);
    AddLevelRow(screen, At(Alignment::Top, {0, -486}, {600, 90}), true);
    AddHowToPlay(screen);
    AddShop(screen, ui);
    ui.versionText = AddLabel(screen, "", kOverlay.Sized(24), At(Alignment::Bottom, {0, kBannerHeight + 2}, {400, 36}));
    AddSettings(screen);
}

}  // namespace Content
