#pragma once

#include <string>

#include "engine/animation/StateAnimator.h"
#include "game/Game.h"

/// Covers the screen with a fade, and loads a scene behind it.
class SwitchPanel final : public Component {
public:
    /// Has a state with the trigger "FadeOut", whose end calls `OnFadeComplete`.
    Ref<StateAnimator> animator;
    std::string levelToLoad;

    /// From here on a canvas group on the animator's object stops taps, so the scene that is leaving starts nothing.
    void FadeToLevel(std::string sceneName);
    void OnFadeComplete();

private:
    DESCRIBE(SwitchPanel, (Component), animator, levelToLoad)
};
