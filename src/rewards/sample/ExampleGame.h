#pragma once

#include <string>

#include "base/errors/Error.h"
#include "core/async/Promise.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"

/// Shows a game's developer how to drive the rewards SDK: a button for each call, and the Space and A keys for two
/// instant lotteries. The runner does not use it.
class ExampleGame final : public Engine::Component {
public:
    Base::Ref<Engine::SceneObject> loadingObject;
    Base::Ref<Engine::SceneObject> mainScreen;
    Base::Ref<Engine::Text> kovitsAmountText;
    Base::Ref<Engine::Text> errorText;
    Base::Ref<Engine::Button> incrementQuestButton;
    Base::Ref<Engine::Button> incrementAchievementButton;
    Base::Ref<Engine::Button> showProgressButton;
    Base::Ref<Engine::Button> watchRewardedAdButton;
    Base::Ref<Engine::Button> watchInterstitialAdButton;
    Base::Ref<Engine::Button> toggleBanner;
    Base::Ref<Engine::Button> retryButton;
    Base::Ref<Engine::Button> showRateUs;
    Base::Ref<Engine::Button> spendKovit;

    void OnStart() override;
    void OnFrame() override;

private:
    void Init();
    void OnTovarinInitialized();
    void OnTovarinFailed(const Base::ErrorPtr& error);
    void Connected_OnValueChanged(bool connected);
    void ShowKovits(int amount);
    /// The error and the retry button in place of the main screen, or with null the main screen again.
    void ShowError(const char* message);

    void IncrementTestQuests();
    void IncrementTestAchievement();

    DESCRIBE(ExampleGame, (Engine::Component), loadingObject, mainScreen, kovitsAmountText, errorText,
             incrementQuestButton, incrementAchievementButton, showProgressButton, watchRewardedAdButton,
             watchInterstitialAdButton, toggleBanner, retryButton, showRateUs, spendKovit)
};
