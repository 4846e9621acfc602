#pragma once

#include <string_view>

#include "core/services/rewards/IProgressTracker.h"
#include "rewards/sdk/Tovarin.h"
#include "sandbox/phone/Phone.h"
#include "support/AppTest.h"
#include "support/User.h"

namespace Testing {

/// The whole shipped SDK against the sandbox, not yet booted: its own manifest, configuration and templates.
class SdkTest : public AppTest {
protected:
    using Tovarin = TovarinSDK::Tovarin;

    /// Calls `Tovarin::Init` and runs frames until it has answered, as a player who accepts the privacy policy.
    /// Throws when it never does.
    void BootSdk();
    /// The same for a boot that somebody else has started.
    void AwaitSdk();

    /// Runs frames until no window is coming or going.
    void AwaitWindows();
    /// Taps the first object of this name that can be tapped, and awaits the windows. Throws when there is none.
    void TapNamed(std::string_view name);

    /// Leaves the app in the background, where it saves, then kills it and boots again on the same device.
    void RebootSdk();

    /// Sends the app to the background and brings it back.
    void PauseAndResume();

    static VantorFramework::Core::IProgressTracker& Tracker() { return Get<VantorFramework::Core::IProgressTracker>(); }
    static Sandbox::Phone& Phone() { return Engine::RunState<Sandbox::Phone>(); }
    Sandbox::Traffic& Traffic() { return web.Traffic(); }

    User user{*this};
};

}  // namespace Testing
