#pragma once

#include <exception>
#include <string_view>

#include "core/Framework.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::Core {

/// Where the app container writes. A component with this interface on the boot's object replaces `EngineLogger`.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

class EngineLogger : public ILogger {
public:
    void Log(std::string_view message) override { Log::Info(message); }
    void LogError(std::string_view message) override { Log::Error(message); }
    void LogWarning(std::string_view message) override { Log::Warning(message); }
    void LogException(const std::exception& exception) override { Log::Exception(exception); }
};

/// Drops warnings.
class DummyLogger final : public EngineLogger {
public:
    void LogWarning(std::string_view) override {}
};

}  // namespace VantorFramework::Core
