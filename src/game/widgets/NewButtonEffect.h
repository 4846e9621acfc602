#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/Game.h"

/// Makes the button on its object swell in steps while it is held. Bind the two operations to the pointer.
class NewButtonEffect final : public Component {
public:
    /// Both do nothing while the button is not interactable.
    void Hold();
    void Release();

    void OnCreate() override;

private:
    /// What one step adds to the scale.
    static constexpr float speed = 0.05f;

    void SetHold(bool hold);
    Routine Resize(bool grow);

    Ref<Button> button_;
    Vec3 startScale_;
    bool hold_ = false;

    DESCRIBE(NewButtonEffect, (Component))
};
