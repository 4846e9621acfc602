#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"

namespace Testing {

/// Takes the log's entries while it lives. With MORVANE_TEST_LOG set it prints them too.
class LogCapture {
public:
    LogCapture();

    /// Every text, of any level, in the order written.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(Engine::Log::Level level) const;

    /// How many entries hold this text.
    int Count(std::string_view part) const;

    /// The errors and exceptions written since the last call, which thereby count as expected.
    std::vector<std::string> TakeErrors();

    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Engine::Log::Entry> entries_;
    std::vector<std::string> errors_;
    Engine::Log::Redirect redirect_;
};

}  // namespace Testing
