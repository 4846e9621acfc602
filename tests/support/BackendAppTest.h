#pragma once

#include <string>

#include "core/services/backend/ICloudAuthentication.h"
#include "sandbox/phone/Phone.h"
#include "support/AppTest.h"

namespace Testing {

/// The app with the backend's modules listed, not yet booted.
class BackendAppTest : public AppTest {
protected:
    BackendAppTest() { ListBackendModules(); }

    static VantorFramework::Core::ICloudAuthentication& Auth() {
        return Get<VantorFramework::Core::ICloudAuthentication>();
    }
    static Sandbox::Phone& Phone() { return Engine::RunState<Sandbox::Phone>(); }

    Sandbox::Traffic& Traffic() { return web.Traffic(); }

    /// Kills the app and starts it on the same device.
    void Reboot() {
        Restart();
        Boot();
    }
};

}  // namespace Testing
