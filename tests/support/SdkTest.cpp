#include "support/SdkTest.h"

#include "engine/canvas/controls/Button.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"

namespace Testing {

using namespace Engine;

namespace {

/// Enough for every call of the boot to run into its time-out, one after another.
constexpr double kLongestBootSeconds = 300;

Button* FindConsentButton() {
    for (Button* button : Scenes::FindAll<Button>()) {
        if (button->Owner().Name() == "Accept" && User::CanTap(*button)) return button;
    }
    return nullptr;
}

}  // namespace

void SdkTest::BootSdk() {
    Tovarin::Init();
    while (!Tovarin::Initialized()) {
        if (!RunUntil([] { return Tovarin::Initialized() || FindConsentButton(); }, kLongestBootSeconds)) {
            throw Error("The SDK never finished its boot");
        }
        if (Button* accept = FindConsentButton()) {
            user.Tap(*accept);
            if (!RunUntil([] { return !FindConsentButton(); })) throw Error("The consent window stays");
        }
    }
}

void SdkTest::RebootSdk() {
    Application::SetPaused(Application::PauseReason::Minimised, true);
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
