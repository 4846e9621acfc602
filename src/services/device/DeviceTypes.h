#pragma once

namespace VantorFramework {

/// Lets manifests and configuration files name the device's modules and their assets.
void RegisterDeviceTypes();

}  // namespace VantorFramework
