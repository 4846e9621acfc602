#include "ui/device/Vibration.h"

#include <exception>

#include "platform/device/IDevice.h"

namespace VantorFramework::Utils::Vibration {
namespace {

template <class... Arguments>
void TryToVibrate(const Arguments&... arguments) {
    Platform::IDevice& device = Platform::Device();
    try {
        device.Vibrate(arguments...);
    } catch (const std::exception&) {
        // Many devices have no vibrator, and the game is whole without one.
    }
}

}  // namespace

void Vibrate(std::int64_t milliseconds) {
    TryToVibrate(milliseconds);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    TryToVibrate(pattern, repeat);
}

}  // namespace VantorFramework::Utils::Vibration
