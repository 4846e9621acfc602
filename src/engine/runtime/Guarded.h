#pragma once

#include <exception>
#include <typeinfo>

#include "base/types/TypeName.h"
#include "engine/runtime/Log.h"

namespace Engine {

/// Runs a callback on behalf of the frame: an error that leaves it is logged with the name of `source`, and gives
/// false.
template <class Callback>
bool Guarded(const std::type_info& source, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, ShortTypeName(source));
        return false;
    }
}

}  // namespace Engine
