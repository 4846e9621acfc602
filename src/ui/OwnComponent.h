#pragma once

#include "core/Framework.h"
#include "engine/scene/Component.h"

namespace VantorFramework::Utils {

/// For a field that a template may leave empty: it is then filled from the object of `owner`. Raises
/// `NullReferenceError` when that has no such component either.
template <class T>
T& OwnComponent(const Component& owner, Ref<T>& field) {
    if (!field) field = owner.GetComponent<T>();
    return *field;
}

}  // namespace VantorFramework::Utils
