#pragma once

#include "engine/Engine.h"

namespace Engine {

class Collider;

/// A running component with this interface hears when a collider of its own object comes to touch another, at the end
/// of the physics step. Both objects are told, once for each touch; nobody is told about a doomed object.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    /// One of the two, or both, is a trigger.
    virtual void OnEnter([[maybe_unused]] Collider& other) {}
    /// Both are solid.
    virtual void OnHit([[maybe_unused]] Collider& other) {}
};

}  // namespace Engine
