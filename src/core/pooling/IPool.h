#pragma once

#include <variant>

#include "base/lifetime/Tracked.h"
#include "core/Framework.h"

/// Pools keep objects for reuse, without a limit, and hand out the one that came back last. Main thread only.
namespace VantorFramework::Core::Pooling {

class IPool;

/// An object that knows its pool. One that may outlive the pool keeps it as a `Ref<IPool>`.
class IPooled {
public:
    virtual ~IPooled() = default;

    virtual void Init(IPool& pool) = 0;
    virtual void TakeFromPool() = 0;

    /// Must end in the pool's `Return`.
    virtual void ReturnToPool() = 0;
    virtual int InitialPoolCapacity() const = 0;
    virtual bool Active() const = 0;
    virtual void Dispose() = 0;
};

class IPool {
public:
    virtual ~IPool() = default;

    /// Takes an object, making one when none is idle. Null when it is no `T`; it counts as out all the same.
    template <class T>
    T* Take() {
        return std::visit([](auto* object) { return dynamic_cast<T*>(object); }, TakeAny());
    }

    /// An object that is idle already is left as it is, so no two takers ever share one.
    virtual void Return(IPooled& pooledObject) = 0;

    /// Makes that many more idle objects.
    virtual void WarmUp(int capacity) = 0;

    /// Calls `ReturnToPool` on the objects that are out, the last taken first.
    virtual void ReturnAll() = 0;

protected:
    /// A pool of components may hold some that are not `IPooled`.
    using AnyObject = std::variant<IPooled*, Tracked*>;
    virtual AnyObject TakeAny() = 0;
};

}  // namespace VantorFramework::Core::Pooling
