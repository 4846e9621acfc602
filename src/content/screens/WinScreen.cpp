/*
 * Builds the win screen: a panel with a trophy, the score lines, the money and the level row, and
 * below it the reward and continue buttons. The LevelUIController gets the texts to write, while
 * the FinishLevelController gets the transforms and groups of the same objects to animate. A burst
 * of coins is built beside the screen as an object of its own.
 */
#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "content/style/Modal.h"
#include "engine/canvas/RectClip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/finish/FinishLevelController.h"
#include "game/level/LevelController.h"
#include "game/screens/LevelUIController.h"

namespace Content {

using namespace Style;

namespace {

/// Carries its object with the camera, so that an effect plays over the screens wherever the camera went.
class CameraRider final : public Component {
public:
    void OnStart() override {
        // Looked up at the start and not when the object is built, so the camera may be created
        // later. Keep::Local turns the offset of {0, 0, 5} into one from the camera. Without a
        // main camera the object stays where it is.
        if (const Ref<Camera> camera = Camera::Main()) GetTransform().SetParent(&camera->GetTransform(), Keep::Local);
    }

private:
    DESCRIBE(CameraRider, (Component))
};

ParticleSystem& AddCoinBurst() {
    SceneObject& object = SceneObject::Create("CoinBurst");
    object.GetTransform().SetLocalPosition({0, 0, 5});
    object.AddComponent<CameraRider>();
    auto& coins = object.AddComponent<ParticleSystem>();
    // The discs go in from the largest to the smallest, each in the colour painted just before it,
    // so every one leaves a ring of the one beneath it in view.
    coins.mesh = MeshBuilder()
                     .Paint(Shade(kOrange, 0.2f))
                     .Disc(0.5f)
                     .Paint(kGold)
                     .Disc(0.45f)
                     .Paint(kOrange)
                     .Disc(0.32f)
                     .Paint(Lerp(kGold, kPaper, 0.6f))
                     .Disc(0.18f, 0, 5)
                     .Build();
    coins.material = Material::Create({.lit = false, .blend = Blend::Overlay});
    coins.duration = 0.4f;
    // The burst of 14 and a rate of 50 over 0.4 seconds make about 34 coins. With a lifetime of at
    // most 1.5 seconds, the last are gone after about 1.9.
    coins.burst = 14;
    coins.rate = 50;
    coins.spread = 35;
    coins.speed = {3.5f, 6};
    coins.gravity = 8;
    coins.lifetime = {1.1f, 1.5f};
    coins.size = {0.2f, 0.3f};
    coins.spin = {-200, 200};
    coins.faceCamera = true;
    return coins;
}

void AddTrophy(Node panel) {
    RectTransform& trophy = AddGroup(panel, "Trophy", Loose(At(Alignment::Top, {0, 236}, {260, 260})));
    // Moves the trophy behind what the panel already holds.
    trophy.SetAsFirstSibling();
    AddIcon(trophy, "rays", Sized(760, 760), kGold.WithAlpha(0.7f));
    AddIcon(trophy, "trophy");
    // The sign mirrors the stars: the left one sits at -220 with a tilt of 16, the right one at
    // 220 with a tilt of -16.
    for (const float side : {-1.0f, 1.0f}) {
        Image& star = AddIcon(trophy, "star", At(Alignment::Center, {side * 220, -36}, {150, 150}));
        Tilt(star, side * -16);
        AddPulse(star, 1.12f, 0.6f);
    }
}

/// The finish places the two upper lines itself, measured from the panel's centre.
void AddResult(Node panel, LevelUIController& ui, FinishLevelController& finish) {
    RectTransform& lines = AddGroup(panel, "Lines", Loose());
    lines.Owner().AddComponent<RectClip>();
    ui.bestScoreText = AddLabel(lines, "", kHeading.Sized(48).Colored(kViolet), Sized(680, 70));
    // The same label is held twice: as a Text by the UI controller, which writes it, and as a
    // transform by the finish, which places it.
    finish.bestScoreText = ui.bestScoreText->GetRectTransform();
    finish.youScoredText = AddLabel(lines, "You scored", kStrong.Colored(kMutedInk), Sized(680, 60)).GetRectTransform();

    ui.finishScoreText =
        AddLabel(panel, "", kHero.Sized(150).Colored(kGold), Loose(At(Alignment::Center, {0, -6}, {780, 200})));
    // The fade is not handed to a controller, here or on the money row, so whoever needs it has to
    // get it from the object.
    AddFade(*ui.finishScoreText);
    finish.scoreText = ui.finishScoreText->GetRectTransform();

    RectTransform& money = AddRow(panel, Loose(At(Alignment::Center, {0, -170}, {780, 100})), 16);
    AddIcon(money, "coin", Wide(92));
    ui.smallFinishScoreText = AddLabel(money, "", kHeading.Sized(68), FitWidth());
    AddFade(money);
    // The whole row is given, not just its text, so the coin moves along with the number.
    finish.smallScoreText = money;

    finish.levelProgressGroup = AddFade(AddLevelRow(panel, Loose(At(Alignment::Bottom, {0, 60}, {600, 90})), false));
}

}  // namespace

void AddWinScreen(Node parent, LevelUIController& ui, LevelController& level, FinishLevelController& finish) {
    RectTransform& screen = AddGroup(parent, "WinScreen");
    ui.finishElementsContainer = screen.Owner();

    // The panel has no close button, so the screen is left through the buttons below. These are
    // children of the screen, not of the panel, and the panel's pop-in does not touch them.
    const Modal modal = AddModal(screen, "", {.width = 880, .height = 860, .closable = false});
    modal.panel.SetAnchoredPosition({0, 110});
    AddPopIn(modal.panel);
    ui.finishLevelCompeteText = modal.title;
    AddTrophy(modal.panel);
    AddResult(modal.panel, ui, finish);
    finish.coinsParticles = AddCoinBurst();

    // The finish pulses the holder, which leaves the button's own scale to its press.
    RectTransform& holder = AddGroup(screen, "Reward", At(Alignment::Center, {0, -460}, {700, 160}));
    Button& reward = Clicking(AddAdButton(holder, "Coins x2", Fill()), "MoneyX2");
    AddIcon(FaceOf(reward), "coin", At(Alignment::Right, {-30, 0}, {96, 96}));
    // The coin takes 30 + 96 = 126 from the right, so a margin of 130 keeps the caption clear of
    // it. The same margin on the left keeps the caption centred.
    CaptionOf(reward).GetRectTransform().Stretch(Margins::Symmetric(130, 8));
    reward.onClick.Add(&finish, &FinishLevelController::TryToReward);
    finish.rewardButton = reward;
    finish.rewardButtonTransform = holder;
    finish.rewardButtonGroup = AddGuardedFade(holder);

    Button& next =
        Clicking(AddButton(screen, "Continue", kGreen, At(Alignment::Center, {0, -644}, {630, 146})), "Continue");
    // A lambda is needed to pass the argument to Restart. It holds `level` by reference, so the
    // controller must outlive the button.
    next.onClick.Add(&level, [&level] { level.Restart(false); });
    finish.currentLevelPanelGroup = AddGuardedFade(next);
}

}  // namespace Content
