/*
 * Builds the window shown after a loss, with a timed offer of a second chance above a plain
 * restart. LoseController gets the parts it shows, counts down and fades, while the buttons call
 * LevelController directly.
 */
#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "content/style/Modal.h"
#include "game/level/LevelController.h"
#include "game/screens/LoseController.h"

namespace Content {

using namespace Style;

namespace {

void AddSecondChance(Node column, LoseController& lose, LevelController& level) {
    RectTransform& offer = AddGroup(column, "Offer", Tall(520));
    lose.secondChangeButtonObject = offer.Owner();

    // Discs stacked to look like a ring: the timer fills the dial, and a smaller disc inset by 30
    // covers its middle, so a strip 30 wide is what shows of the radial fill.
    Image& dial = AddBox(offer, kMist, Shape::kRound, At(Alignment::Top, {}, {330, 330}));
    lose.timerImage = AddBox(dial, kOrange, Shape::kRound);
    lose.timerImage->fillMethod = FillMethod::Radial;
    AddBox(dial, kPaper, Shape::kRound, Fill(Margins::All(30)));
    AddPulse(AddIcon(dial, "heart", At(Alignment::Center, {0, -10}, {214, 214})), 1.08f, 0.5f);
    lose.secondChangeTimerText = AddLabel(dial, "", kHero.Sized(88).Edged(Shade(kRed, 0.5f)), Sized(200, 130));

    Clicking(AddAdButton(offer, "Second chance", Strip(Alignment::Bottom, 150)), "SecondChance")
        .onClick.Add(&level, &LevelController::GiveSecondChance);
}

void AddRestart(Node column, LoseController& lose, LevelController& level) {
    Button& restart = Clicking(AddButton(column, "Try again", kBlue, Tall(kButtonHeight), "restart"), "Restart");
    // Restart takes an argument, hence a lambda and not a member pointer as for the second chance.
    // It holds the level by reference, so the level must outlive the button.
    restart.onClick.Add(&level, [&level] { level.Restart(true); });

    // The pulse fades a light on the button, which itself stays in view.
    Image& light = AddBox(FaceOf(restart), kPaper.WithAlpha(0.25f), 40);
    // Moves the light beneath the caption and icon, which were added to the face before it.
    light.GetTransform().SetAsFirstSibling();
    lose.restartButtonGroup = AddFade(light);
}

}  // namespace

void AddLoseScreen(Node parent, LevelController& level) {
    RectTransform& root = AddGroup(parent, "Lose");
    RectTransform& screen = AddGroup(root, "LoseScreen");
    // The controller is on the root and the container is the child, so hiding the screen doesn't
    // disable the controller.
    auto& lose = root.Owner().AddComponent<LoseController>();
    lose.loseContainer = screen.Owner();

    // There is no close button: the player leaves by one of the two choices.
    const Modal modal = AddModal(screen, "Ouch!", {.width = 820, .closable = false, .color = kRed});
    AddPopIn(modal.panel);
    AddLabel(modal.body, "Keep to your own colour\nand steer clear of obstacles.", kBody.Colored(kMutedInk), Tall(130));
    AddSecondChance(modal.body, lose, level);
    AddRestart(modal.body, lose, level);
}

}  // namespace Content
