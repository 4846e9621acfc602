/*
 * Opens the wheel's window on a tap and, once that window is hidden, counts the lottery's cooldown
 * down in the button's text.
 */
#include "rewards/wheel/ShowFortuneWheelButton.h"

#include "core/app/App.h"
#include "core/services/windows/IWindowsManager.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/wheel/FortuneWheelWindow.h"
#include "ui/UIExtentions.h"

namespace TovarinSDK::FortuneWheel {

void ShowFortuneWheelButton::OnPointerClick(const PointerEvent&) {
    // The button is on the screen while the SDK still boots.
    if (App<>::State() != AppState::ModulesInitialized) return;
    if (const auto window = App<>::Core()->WindowsManager()->Show<FortuneWheelWindow>()) {
        window->HidePromise().Done(Bind(&ShowFortuneWheelButton::StartCooldown));
    }
}

void ShowFortuneWheelButton::StartCooldown() {
    // The text is optional, and the button may have stopped running by the time the window closes.
    if (!cooldownText || !IsRunning()) return;
    // Without this, closing the window twice would leave two countdowns writing to the same text.
    StopAllRoutines();
    cooldownText->SetText("...");
    StartRoutine(CooldownRoutine());
}

Routine ShowFortuneWheelButton::CooldownRoutine() {
    while (!Lottery::Lottery::Initialized()) co_yield NextFrame{};
    while (true) {
        const TimeSpan remaining = Lottery::Lottery::Instant().GetLotteryCooldown(FortuneWheelWindow::LOTTERY_ID);
        // Leaves the loop as soon as nothing remains, so the text ends up empty and never shows a
        // zero timer.
        if (remaining <= TimeSpan()) break;
        cooldownText->SetText(VantorFramework::Utils::UIExtentions::ToTimerString(remaining));
        co_yield WaitRealSeconds{1};
    }
    cooldownText->SetText("");
}

}  // namespace TovarinSDK::FortuneWheel
