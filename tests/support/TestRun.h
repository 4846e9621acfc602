#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Testing {

/// The real engine on a manual clock, with a data folder of its own and no window. For tests and benchmarks.
class TestRun {
public:
    static constexpr double kFrame = 1.0 / 60;

    TestRun() { Restart(); }

    /// Ends the run as a kill would and begins a new one on the same folders and clock.
    void Restart();

    void Frames(int count = 1);
    void Seconds(double seconds);

    /// Runs frames until `condition` holds, which it tells, or `limitSeconds` have passed.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Puts a file ("Configs/BootConfig.json") before the shipped one. Call it before that resource is first loaded.
    void WriteResource(const std::string& file, std::string_view bytes) const;

    LogCapture log;
    TempFolder dataFolder;
    TempFolder resourceFolder;
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::optional<Engine::Runtime> runtime;

private:
    std::uint64_t runs_ = 0;
};

}  // namespace Testing
