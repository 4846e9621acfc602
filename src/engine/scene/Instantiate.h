#pragma once

#include <concepts>

#include "engine/scene/Transform.h"

namespace Engine {

/// Copies a template, or any other object, with everything below it: names, tags, active and enabled states, and each
/// component's described fields. A `Ref` or a method handler that points into the original's tree points into the copy.
/// The copy keeps the original's name and local values, and its `OnCreate` hooks run inside the call.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

/// The same, with the copy put at this place in the world before its hooks run.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, const Quat& rotation, Transform* parent = nullptr);

/// The component of `copy` that was copied from `original`.
Component& CounterpartOf(const Component& original, const SceneObject& copy);

/// Copies the object of `original`, and gives the copy's own component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
    return static_cast<T&>(CounterpartOf(original, Instantiate(original.Owner(), placement...)));
}

}  // namespace Engine
