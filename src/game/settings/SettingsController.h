#pragma once

#include <memory>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "game/Game.h"

/// The settings panel with its switches for sound and vibration. It lives outside the panel, which it deactivates.
class SettingsController final : public Component {
public:
    Ref<CanvasGroup> settingsGroup;
    Ref<SceneObject> settingsObject;
    /// A fade lasts 1 / speed seconds of real time.
    float settingsAnimationSpeed = 1;

    Ref<Text> vibrationStatus, soundStatus;
    /// Grey while the switch is off.
    Ref<Image> vibrationBackground, soundBackground;
    Ref<RawImage> soundIcon, vibrationIcon;
    std::shared_ptr<Texture> soundOffIcon, soundOnIcon, vibrationOffIcon, vibrationOnIcon;

    /// The first image below it that has a sprite shows one of the two icons.
    Ref<Button> settingsButton;
    std::shared_ptr<Sprite> closeSettingsIcon, openSettingsIcon;

    /// Opens the panel when it is closed, and closes it when it is open.
    void SettingsChangeState();
    void ChangeSoundState();
    void ChangeVibrationState();
    /// A fade stops the one that runs.
    void ShowSettings();
    void HideSettings();

    void OnCreate() override;
    void OnStart() override { ShowSwitches(); }

private:
    void ShowSwitches();
    void StartFade(bool fadeIn);
    Routine Fade(bool fadeIn);

    bool isSettingsOpen_ = false;
    RoutineHandle fade_;

    DESCRIBE(SettingsController, (Component), settingsGroup, settingsObject, settingsAnimationSpeed, vibrationStatus,
             soundStatus, vibrationBackground, soundBackground, soundIcon, vibrationIcon, soundOffIcon, soundOnIcon,
             vibrationOffIcon, vibrationOnIcon, settingsButton, closeSettingsIcon, openSettingsIcon)
};
