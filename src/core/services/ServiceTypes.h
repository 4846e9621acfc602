#pragma once

#include <string_view>

#include "core/Framework.h"

namespace VantorFramework::Core {

/// Adds the service interfaces, and the assets and records that go with them, to the type registry under `library`.
void RegisterServiceTypes(std::string_view library);

}  // namespace VantorFramework::Core
