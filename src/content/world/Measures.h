#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// What the pieces of the world agree on. The road runs along +x with its surface at y 0; its left is +z.
namespace Content {

inline constexpr float kLaneWidth = 1;
/// Between the kerbs.
inline constexpr float kRoadWidth = 3.3f;
/// The step from one block of a row to the next.
inline constexpr float kCellLength = 0.7f;
inline constexpr Engine::Vec3 kBlockSize{0.42f, 0.07f, 0.8f};
/// How far ahead of the runner the middle of its stack is.
inline constexpr float kStackAhead = 0.92f;

/// Physics layers. Each collider meets only those it has to hear of.
namespace Layers {

inline constexpr std::uint32_t kBlock = 1 << 0;
/// What blocks land on, bounce off or score in.
inline constexpr std::uint32_t kGround = 1 << 1;
inline constexpr std::uint32_t kCoin = 1 << 2;
inline constexpr std::uint32_t kBoard = 1 << 3;
inline constexpr std::uint32_t kRunner = 1 << 4;
/// What the runner reacts to: gates, obstacles and the finish line.
inline constexpr std::uint32_t kSignal = 1 << 5;

}  // namespace Layers

}  // namespace Content
