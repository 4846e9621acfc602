/*
 * Builds the start screen: the swaying logo, the level row, a hint on how to play, the shop, the
 * version text, the promotion block, the rewards and the settings. All of it is added under one
 * group, which the controller gets as `startElementsContainer`, so the lot can be shown or hidden
 * at once.
 */
#include "content/monetization/CrossPromotionTemplate.h"
#include "content/rewards/BootstrapTemplate.h"
#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "game/screens/LevelUIController.h"

namespace Content {

using namespace Style;

namespace {

void AddHowToPlay(Node parent) {
    // The shop's row ends at 58 + 344 = 402 above the banner, so the hint at 462 clears it by 60.
    Image& hint =
        AddBox(parent, kInk.WithAlpha(0.78f), 44, At(Alignment::Bottom, {0, kBannerHeight + 462}, {800, 136}));
    AddLabel(hint, "Drag to run, collect <color=#FFD338>your colour</color>", kStrong.Colored(kPaper),
             Strip(Alignment::Top, 64, {.left = 28, .top = 8, .right = 28}));

    Image& track = AddBox(hint, kPaper.WithAlpha(0.2f), Shape::kRound, At(Alignment::Bottom, {0, 16}, {440, 44}));
    AddIcon(track, "back", At(Alignment::Left, {12, 0}, {30, 30}));
    AddIcon(track, "next", At(Alignment::Right, {-12, 0}, {30, 30}));
    Image& knob = AddBox(track, kGold, Shape::kRound, At(Alignment::Center, {-140, 0}, {34, 34}));
    AddIcon(knob, "hand", At(Alignment::Center, {8, -36}, {88, 88}));
    // The knob starts 140 left of the track's centre and a sway of 280 takes it to 140 right of
    // it, so the motion is even and stops short of the arrows.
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
    ui.versionText = AddLabel(screen, "", kStrong.Sized(26).Colored(kInk.WithAlpha(0.7f)),
                              At(Alignment::Bottom, {0, kBannerHeight + 2}, {400, 36}));
    ui.recService = AddCrossPromotionBlock(screen, At(Alignment::TopLeft, {28, -620}, {280, 380}));
    AddRewardsBootstrap(screen);
    AddSettings(screen);
}

}  // namespace Content
