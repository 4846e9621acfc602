/*
 * Builds the error for using an empty Ref, cutting the pointer type's name at its first space or
 * star.
 */
#include "base/lifetime/Ref.h"

#include "base/errors/Error.h"
#include "base/types/TypeName.h"

namespace Base {

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::string name = ShortTypeName(pointerType);
    throw NullReferenceError("The " + name.substr(0, name.find_first_of(" *")) + " is not set or was destroyed");
}

}  // namespace Base
