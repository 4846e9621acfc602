#pragma once

#include <cstdint>

namespace Testing {

/// How often the calling thread has called `operator new` so far.
std::int64_t Allocations();

}  // namespace Testing
