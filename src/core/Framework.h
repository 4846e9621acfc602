#pragma once

#include "engine/Engine.h"

/// The framework is written in the engine's vocabulary, and each of its namespaces in that of its core.
namespace VantorFramework {
namespace Core {}
using namespace Engine;
using namespace Core;
}  // namespace VantorFramework
