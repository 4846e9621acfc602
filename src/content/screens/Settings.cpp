/*
 * Builds the settings panel with its two switches and the button that opens it. The
 * SettingsController on the root is given its icons first, then the panel and the pieces of each
 * switch, and every click ends in one of its methods. The panel and the settings button are
 * siblings under that root, so hiding the panel leaves both the button and the controller in
 * place.
 */
#include <string>

#include "content/screens/Effects.h"
#include "content/screens/Pieces.h"
#include "content/screens/Screens.h"
#include "content/style/Modal.h"
#include "engine/canvas/pointer/PointerTrigger.h"
#include "game/settings/SettingsController.h"
#include "game/widgets/NewButtonEffect.h"

namespace Content {

using namespace Style;

namespace {

/// A square switch under its name.
Button& AddSwitch(Node row, const std::string& name, Ref<Image>& background, Ref<RawImage>& icon, Ref<Text>& status) {
    RectTransform& slot = AddGroup(row, name, Wide(270));
    AddLabel(slot, name, kStrong, Strip(Alignment::Top, 60));

    // The three reference parameters are fields of the controller, so assigning to them here is
    // what hands it the pieces of this switch.
    background = AddBox(slot, Lerp(kGreen, kPaper, 0.15f), 48, At(Alignment::Bottom, {}, {240, 240}));
    background->shape.bottomTint = Shade(kPaper, 0.15f);
    // Both switches are built with the sound texture, Vibration too. The icon is a raw one so that
    // the controller can swap in another texture.
    icon = AddRawIcon(*background, "sound", At(Alignment::Top, {0, -28}, {120, 120}));
    status = AddLabel(*background, "", kOverlay, Strip(Alignment::Bottom, 70, {.bottom = 16}));

    SceneObject& object = background->Owner();
    Button& button = Clicking(object.AddComponent<Button>(), name + "Switch");
    auto& effect = object.AddComponent<NewButtonEffect>();
    auto& trigger = object.AddComponent<PointerTrigger>();
    // The press effect follows the pointer going down and up, apart from the click, which the
    // caller binds on the returned button.
    trigger.onDown.Add(&effect, &NewButtonEffect::Hold);
    trigger.onUp.Add(&effect, &NewButtonEffect::Release);
    return button;
}

}  // namespace

void AddSettings(Node parent) {
    RectTransform& root = AddGroup(parent, "Settings");
    auto& settings = root.Owner().AddComponent<SettingsController>();
    settings.settingsAnimationSpeed = 6;
    // The icons of the switches are kept as textures, to suit the RawImage that shows them, while
    // the open and close icons stay sprites.
    settings.soundOnIcon = IconSprite("sound")->texture;
    settings.soundOffIcon = IconSprite("sound-off")->texture;
    settings.vibrationOnIcon = IconSprite("vibration")->texture;
    settings.vibrationOffIcon = IconSprite("vibration-off")->texture;
    settings.openSettingsIcon = IconSprite("settings");
    settings.closeSettingsIcon = IconSprite("close");

    RectTransform& panel = AddGroup(root, "SettingsPanel");
    settings.settingsObject = panel.Owner();
    settings.settingsGroup = AddGuardedFade(panel);
    const Modal modal = AddModal(panel, "Settings", {.width = 760});
    AddPopIn(modal.panel);

    RectTransform& row = AddRow(modal.body, Tall(320), 48);
    AddSwitch(row, "Sound", settings.soundBackground, settings.soundIcon, settings.soundStatus)
        .onClick.Add(&settings, &SettingsController::ChangeSoundState);
    AddSwitch(row, "Vibration", settings.vibrationBackground, settings.vibrationIcon, settings.vibrationStatus)
        .onClick.Add(&settings, &SettingsController::ChangeVibrationState);

    settings.settingsButton = AddIconButton(root, "settings", kBlue, At(Alignment::TopLeft, {36, -34}, {124, 130}));
    settings.settingsButton->Owner().SetName("SettingsButton");
    // Both buttons call the same method, so it has to tell from the controller's own state whether
    // to open or to close.
    for (Button* button : {&*settings.settingsButton, modal.close}) {
        button->onClick.Add(&settings, &SettingsController::SettingsChangeState);
    }
}

}  // namespace Content
