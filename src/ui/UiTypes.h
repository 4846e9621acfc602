#pragma once

#include <string_view>

namespace VantorFramework {

inline constexpr std::string_view kWindowsLibrary = "VantorFramework.Windows";

/// Lets module links name the window manager.
void RegisterUiTypes();

}  // namespace VantorFramework
