#pragma once

#include "core/links/Link.h"
#include "engine/assets/Resources.h"

namespace VantorFramework::Core {

/// A link to an asset, a template or a component of a template's root. It is loaded at first use and then kept.
template <class T>
class LinkTo : public Link {
public:
    /// Empty when the path names no such resource.
    Resource<T> Value() const {
        if (!cachedObject_ && !IsEmpty()) cachedObject_ = Resources::Load<T>(ResourcesPath());
        return cachedObject_;
    }
    operator Resource<T>() const { return Value(); }

    bool HasValue() const override { return static_cast<bool>(Value()); }

    void Reset() override {
        Link::Reset();
        cachedObject_ = nullptr;
    }

protected:
    mutable Resource<T> cachedObject_;

private:
    DESCRIBE(LinkTo, (Link))
};

/// A link to a template whose root has a component that implements `T`.
template <class T>
class LinkToInterface : public LinkTo<T> {
public:
    /// Asks the library without keeping what it finds, so that a template registered anew is seen by `Value`.
    bool HasValue() const override {
        if (this->cachedObject_) return true;
        return !this->IsEmpty() && Resources::Load<T>(this->ResourcesPath());
    }

private:
    DESCRIBE(LinkToInterface, (Link))
};

class SceneObjectLink final : public LinkTo<SceneObject> {
    DESCRIBE(SceneObjectLink, (Link))
};

}  // namespace VantorFramework::Core
