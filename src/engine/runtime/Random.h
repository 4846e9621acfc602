#pragma once

#include <cstdint>

#include "engine/Engine.h"

/// The run's shared random generator. One seed gives one sequence on every machine. Main thread only.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// 64 random bits, for seeding a generator of one's own.
std::uint64_t Bits();

/// In [0, 1).
float Value();

/// From `min` up to but not including `max`; `min` when there is nothing in between.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Engine::Random
