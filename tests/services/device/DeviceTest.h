#pragma once

#include "support/AppTest.h"

namespace VantorFramework {

/// An app of the device's modules alone, not yet booted.
class DeviceTest : public Testing::AppTest {
protected:
    DeviceTest() { ListDeviceModules(); }

    void Reboot() {
        Restart();
        Boot();
    }
};

}  // namespace VantorFramework
