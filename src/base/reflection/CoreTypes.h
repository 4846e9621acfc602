#pragma once

#include "base/types/Type.h"

namespace Base {

/// Registers the root type, booleans, numbers, text, and lists and text-keyed maps of `int` and of text. The first
/// lookup does this.
void ReflectCoreTypes();

/// The integers of 8 to 64 bits, `float`, `double` and `Decimal`.
bool IsNumeric(const Type& type);

}  // namespace Base
