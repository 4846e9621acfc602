#pragma once

#include "base/errors/Error.h"

namespace Base {

/// The operation makes no sense here: on this platform, or for this type.
struct NotSupportedError : ErrorKind<NotSupportedError> {
    using ErrorKind::ErrorKind;
};

/// The operation would work if the app had supplied the part that does it.
struct NotImplementedError : ErrorKind<NotImplementedError> {
    using ErrorKind::ErrorKind;
};

}  // namespace Base
