#pragma once

#include "base/errors/Error.h"
#include "core/async/Promise.h"

namespace VantorFramework::Core {

/// A promise that settles when `source` does: with `convert` of its value, or with its error. It is how an interface's
/// typed operation wraps the untyped one.
template <class From, class Convert>
auto MapResult(const IPromise<From>& source, Convert convert) {
    using To = decltype(convert(std::declval<const From&>()));
    const auto mapped = Promise<To>::Create();
    source.Done([mapped, convert](const From& value) { mapped.Resolve(convert(value)); });
    source.Catch([mapped](const ErrorPtr& error) { mapped.Reject(error); });
    return IPromise<To>(mapped);
}

}  // namespace VantorFramework::Core
