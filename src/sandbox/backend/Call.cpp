/*
 * Maps random bits onto a number range, and looks request handlers up by name.
 */
#include "sandbox/backend/Call.h"

namespace Sandbox {

std::int64_t Call::Draw(int min, std::int64_t max) const {
    if (max <= min) return min;
    // The remainder picks the offset: for 1 to 100, bits of 250 leave 50 and give 51.
    return min + static_cast<std::int64_t>(randomBits() % static_cast<std::uint64_t>(max - min + 1));
}

const Handlers::Handler* Handlers::Find(std::string_view name) const {
    const auto entry = handlers_.find(name);
    return entry == handlers_.end() ? nullptr : &entry->second;
}

}  // namespace Sandbox
