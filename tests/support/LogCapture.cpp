/*
 * Stores log entries as they arrive and hands out copies, so that a test can read them while other
 * threads still write. One mutex guards both lists: the callback fills them, and the readers copy
 * or empty them under it.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Testing {

using Engine::Log::Entry;
using Engine::Log::Level;

// `redirect_` is the last member, so the mutex and the lists exist before the callback can run,
// and outlive it.
LogCapture::LogCapture()
    : redirect_([this, echo = std::getenv("MORVANE_TEST_LOG") != nullptr](const Entry& entry) {
          const std::lock_guard lock(mutex_);
          entries_.push_back(entry);
          if (entry.level >= Level::Error) errors_.push_back(entry.text);
          if (echo) std::puts(Engine::Log::Render(entry, false).c_str());
      }) {}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) lines.push_back(entry.text);
    return lines;
}

std::vector<std::string> LogCapture::Lines(Level level) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        if (entry.level == level) lines.push_back(entry.text);
    }
    return lines;
}

int LogCapture::Count(std::string_view part) const {
    // `Lines` takes the lock itself, and the mutex is not recursive, so it must not be held here.
    return static_cast<int>(
        std::ranges::count_if(Lines(), [part](const std::string& line) { return line.find(part) != line.npos; }));
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    // `errors_` is kept: an error stays on record until `TakeErrors` fetches it.
    entries_.clear();
}

}  // namespace Testing
