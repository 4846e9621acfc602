#pragma once

#include <string>

#include "core/Framework.h"

namespace VantorFramework::Core::FileHelper {

/// The address of a file packed with the Android application. An absolute `fileName` is its own address.
std::string GetStreamingAssetsPath(const std::string& fileName);

}  // namespace VantorFramework::Core::FileHelper
