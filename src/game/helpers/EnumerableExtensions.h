#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

#include "base/errors/Error.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "game/Game.h"

namespace EnumerableExtensions {

/// A shuffled copy. Each call seeds its own generator from the clock, so calls within one tick shuffle alike.
template <std::ranges::forward_range Sequence>
auto RandomShuffle(const Sequence& sequence) {
    std::mt19937 random(static_cast<std::uint32_t>(Time::UtcNow().ToLocalTime().Ticks()));
    std::vector<std::ranges::range_value_t<Sequence>> list(std::ranges::begin(sequence), std::ranges::end(sequence));
    for (std::size_t n = list.size(); n > 1; --n) std::swap(list[random() % n], list[n - 1]);
    return list;
}

/// Picked by the engine's shared generator. Raises `ArgumentOutOfRangeError` for an empty sequence.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> GetRandomElement(const Sequence& sequence) {
    const int count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0) throw ArgumentOutOfRangeError("There is no element to pick");
    return *std::ranges::next(std::ranges::begin(sequence), Random::Range(0, count));
}

}  // namespace EnumerableExtensions
