#include "ui/device/AndroidUtils.h"

#include <exception>

#include "engine/runtime/Log.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::Utils::AndroidUtils {

// Asks the device whether it can launch the package and turns an exception into a no. After an
// exception two lines are logged, its text and then the "not installed" line.
bool IsAppInstalled(const std::string& bundleID) {
    const Platform::IDevice& device = Platform::Device();
    try {
        if (device.CanLaunch(bundleID)) return true;
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string("exception") + error.what());
    }
    Engine::Log::Info(bundleID + " not installed");
    return false;
}

}  // namespace VantorFramework::Utils::AndroidUtils
