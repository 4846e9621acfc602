#pragma once

#include <string>
#include <string_view>

#include "base/errors/Error.h"

/// What this folder's wrappers share; nothing outside it includes this.
namespace Base::OpenSsl {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The library counts in `int`, and some of its output is longer than the input.
inline int Length(std::string_view bytes) {
    if (bytes.size() > 1 << 30) throw ArgumentOutOfRangeError("More than a gigabyte to encode at once");
    return static_cast<int>(bytes.size());
}

/// For calls that fail only when the library itself is out of order.
inline void Check(int result) {
    if (result != 1) throw InvalidOperationError("The cryptography library failed");
}

}  // namespace Base::OpenSsl
