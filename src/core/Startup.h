#pragma once

#include <string_view>

#include "core/Framework.h"

namespace VantorFramework::Core {

/// The library that the core's types are registered under, and where a type name without a library is looked for.
inline constexpr std::string_view kCoreLibrary = "VantorFramework.Core";

/// The framework's start-up hook, run before the first scene: registers the core's types, creates the dispatcher and
/// fills the pool of plain promises.
void StartFramework();

}  // namespace VantorFramework::Core
