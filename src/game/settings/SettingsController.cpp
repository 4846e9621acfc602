/*
 * Opens and closes the settings panel with a fade and flips the saved switches for sound and
 * vibration. Each switch is written to the save first, and the labels, backgrounds and icons are
 * then redrawn from what the save holds. All fades go through one handle, so the newest request
 * replaces the one in progress.
 */
#include "game/settings/SettingsController.h"

#include "engine/runtime/Time.h"
#include "game/save/SaveController.h"
#include "game/sound/AudioManager.h"
#include "platform/device/IDevice.h"

namespace {

constexpr const char* kMusic = "Menu Background";

void ShowState(bool on, Text& status, Image& background) {
    status.SetText(on ? "ON" : "OFF");
    background.greyscale = !on;
}

}  // namespace

void SettingsController::OnCreate() {
    // The panel starts hidden and transparent, which matches the closed state that the first
    // toggle flips.
    settingsObject->SetActive(false);
    settingsGroup->alpha = 0;
}

void SettingsController::SettingsChangeState() {
    AudioManager::Manager()->Play("Click");
    isSettingsOpen_ = !isSettingsOpen_;
    // Inactive images are searched too. Those without a sprite are passed over, and the break
    // leaves all images after the first match as they are.
    for (Image* image : settingsButton->Owner().GetComponentsInChildren<Image>(Inactive::Include)) {
        if (!image->sprite) continue;
        image->sprite = isSettingsOpen_ ? closeSettingsIcon : openSettingsIcon;
        break;
    }
    StartFade(isSettingsOpen_);
}

void SettingsController::ChangeSoundState() {
    const bool on = !SaveController::GetSoundState();
    SaveController::SetSoundState(on);
    if (on) {
        AudioManager::Manager()->Play(kMusic);
    } else {
        AudioManager::Manager()->Stop(kMusic);
    }
    ShowSwitches();
}

void SettingsController::ChangeVibrationState() {
    const bool on = !SaveController::GetVibrationState();
    // Gives a sample when vibration is switched on, directly through the device and before the
    // setting is saved.
    if (on) Platform::Device().VibrateBriefly();
    SaveController::SetVibrationState(on);
    ShowSwitches();
}

void SettingsController::ShowSettings() {
    StartFade(true);
}

void SettingsController::HideSettings() {
    StartFade(false);
}

void SettingsController::ShowSwitches() {
    const bool sound = SaveController::GetSoundState();
    ShowState(sound, *soundStatus, *soundBackground);
    soundIcon->texture = sound ? soundOnIcon : soundOffIcon;

    const bool vibration = SaveController::GetVibrationState();
    ShowState(vibration, *vibrationStatus, *vibrationBackground);
    vibrationIcon->texture = vibration ? vibrationOnIcon : vibrationOffIcon;
}

void SettingsController::StartFade(bool fadeIn) {
    // Two fades at once would write opposing alphas, and the one that closes could deactivate a
    // panel that is being opened.
    fade_.Stop();
    fade_ = StartRoutine(Fade(fadeIn));
}

Routine SettingsController::Fade(bool fadeIn) {
    // The panel must be active before a fade-in for its frames to be seen; a fade-out deactivates
    // it only at the end.
    if (fadeIn) settingsObject->SetActive(true);
    // Unscaled time keeps the fade moving while game time is paused. A speed of 2 ends it after
    // half a second.
    for (float t = 0; t < 1; t += Time::UnscaledDelta() * settingsAnimationSpeed) {
        settingsGroup->alpha = fadeIn ? t : 1 - t;
        co_yield NextFrame{};
    }
    // The loop ends without drawing its last step, so the exact end value is set here.
    settingsGroup->alpha = fadeIn ? 1 : 0;
    settingsObject->SetActive(fadeIn);
}
