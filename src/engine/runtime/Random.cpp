/*
 * Draws all numbers from one generator per run, so adding or reordering calls changes what later
 * ones get.
 */
#include "engine/runtime/Random.h"

#include <random>

#include "engine/runtime/RunState.h"

namespace Engine::Random {
namespace {

struct Generator {
    std::mt19937_64 engine;
};

}  // namespace

void Seed(std::uint64_t seed) {
    RunState<Generator>().engine.seed(seed);
}

std::uint64_t Bits() {
    return RunState<Generator>().engine();
}

float Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the difference may overflow an int. For -2 to 3 the span is 5, and bits of
    // 13 give 1.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace Engine::Random
