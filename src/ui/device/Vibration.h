#pragma once

#include <cstdint>
#include <vector>

/// The device's vibrator. Without one, nothing happens and nothing is logged.

namespace VantorFramework::Utils::Vibration {

void Vibrate(std::int64_t milliseconds);
/// Milliseconds of rest and of vibration in turn. It starts over at the index `repeat`, unless that is -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

}  // namespace VantorFramework::Utils::Vibration
