#pragma once

#include "engine/Engine.h"

/// The framework is written in the engine's vocabulary.
namespace VantorFramework {
using namespace Engine;
}
