#pragma once

#include <cstdio>
#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/runtime/Application.h"

namespace CommandLine {

inline constexpr int kFailure = 1;
inline constexpr int kBadOption = 2;

/// Reads the options that were added to `command`, then returns what `run` does. "--help" and "--version" end the
/// program before that. So does a bad option; it, like an error that leaves `run`, gets one line on standard error.
inline int Run(CLI::App& command, int argumentCount, char** arguments, const std::function<int()>& run) {
    const auto complain = [&command](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return status;
    };
    try {
        command.set_version_flag("--version", fmt::format("{} {}", command.get_name(), Engine::Application::kVersion));
        command.parse(argumentCount, arguments);
        return run();
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        return complain(error, kBadOption);
    } catch (const std::exception& error) {
        return complain(error, kFailure);
    }
}

}  // namespace CommandLine
