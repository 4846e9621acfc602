/*
 * Takes the booted SDK through what a player does to it: accepting the privacy policy, tapping
 * objects by name, leaving the app and coming back. The waits are built on RunUntil and throw when
 * their limit passes, so a stuck boot or window ends the test with a message. BootSdk starts the
 * SDK and hands over to AwaitSdk, which RebootSdk reaches again after a restart.
 */
#include "support/SdkTest.h"

#include "core/services/windows/IWindowsManager.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "ui/popups/PrivacyPolicyWindow.h"

namespace Testing {

using namespace Engine;
using VantorFramework::Utils::UI::PrivacyPolicyWindow;

namespace {

/// Enough for every call of the boot to run into its time-out, one after another.
constexpr double kLongestBootSeconds = 300;

}  // namespace

void SdkTest::BootSdk() {
    Tovarin::Init();
    AwaitSdk();
}

void SdkTest::AwaitSdk() {
    // This condition acts as well as tells: RunUntil calls it between frames, so the policy is
    // accepted whenever its window can be tapped, at whatever point of the boot it appears.
    const auto booted = [this] {
        const auto* consent = Scenes::Find<PrivacyPolicyWindow>();
        if (consent && User::CanTap(consent->acceptButton)) {
            // The toggle is tapped only while the button is still locked, as another tap would
            // take the agreement back.
            if (!consent->acceptButton->interactable) user.Tap(consent->agreementToggle);
            user.Tap(consent->acceptButton);
            AwaitWindows();
        }
        return Tovarin::Initialized();
    };
    if (!RunUntil(booted, kLongestBootSeconds)) throw Error("The SDK never finished its boot");
}

void SdkTest::AwaitWindows() {
    // A request may wait a frame for its turn, and another may stand behind it.
    int stillFrames = 0;
    // Needs four still checks in a row, and one animated frame sets the count back to 0. The first
    // check comes before any frame, so a screen already at rest costs three frames.
    const bool still = RunUntil([&] {
        stillFrames = App().WindowsManager()->IsShowingAnimation() ? 0 : stillFrames + 1;
        return stillFrames > 3;
    });
    if (!still) throw Error("The windows never come to rest");
}

void SdkTest::TapNamed(std::string_view name) {
    const SceneObject* target = Scenes::Search(
        Inactive::Skip, [&](SceneObject& object) { return object.Name() == name && User::CanTap(object); });
    if (!target) throw Error("There is no " + std::string(name) + " to tap");
    user.Tap(*target);
    AwaitWindows();
}

void SdkTest::RebootSdk() {
    Application::SetPaused(Application::PauseReason::Minimised, true);
    // The paused app gets this frame before Restart destroys the runtime, which gives it no later
    // chance to save.
    Frames();
    Restart();
    BootSdk();
}

void SdkTest::PauseAndResume() {
    Application::SetPaused(Application::PauseReason::Minimised, true);
    Frames();
    Application::SetPaused(Application::PauseReason::Minimised, false);
    Frames(4);
}

}  // namespace Testing
