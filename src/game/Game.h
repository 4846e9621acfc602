#pragma once

#include "engine/Engine.h"

/// The game lives in the global namespace, and is written in the engine's vocabulary.
using namespace Engine;

/// What the game tells objects apart by when they touch.
namespace Tags {
inline constexpr char kCoin[] = "Coin";
inline constexpr char kDead[] = "Dead";
inline constexpr char kFinish[] = "Finish";
inline constexpr char kPlayer[] = "Player";
}  // namespace Tags

inline constexpr char kLevelScene[] = "LevelScene";
