#pragma once

#include "engine/Engine.h"

/// The block that advertises the makers' other games. It stands on the engine alone: no modules, no promises.
namespace Plugins::RecommendedGamesBlock::Scripts {

using namespace Engine;

}  // namespace Plugins::RecommendedGamesBlock::Scripts
