#pragma once

#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/windows/IWindowsManager.h"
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

    template <class W>
    static W& WindowOf() {
        return *App().WindowsManager()->GetWindow<W>();
    }

    Sandbox::Traffic& Traffic() { return web.Traffic(); }

    /// Kills the app and starts it on the same device.
    void Reboot() {
        Restart();
        Boot();
    }
};

}  // namespace Testing
