#pragma once

#include <exception>
#include <optional>
#include <type_traits>

namespace VantorFramework::Utils {

/// The step's result, or nothing when it raises an error: for a search that goes on after a failed try.
template <class Step>
std::optional<std::invoke_result_t<Step>> Attempt(Step step) {
    try {
        return step();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace VantorFramework::Utils
