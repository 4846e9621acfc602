#pragma once

#include <string>

namespace VantorFramework::Utils::AndroidUtils {

/// Whether the device can launch that package. A no is logged; so is a system that will not tell, which counts as one.
bool IsAppInstalled(const std::string& bundleID);

}  // namespace VantorFramework::Utils::AndroidUtils
