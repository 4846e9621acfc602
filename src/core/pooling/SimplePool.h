#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "base/events/Event.h"
#include "core/pooling/ObjectPool.h"

namespace VantorFramework::Core::Pooling {

/// A pool of plain objects of one class.
template <std::derived_from<IPooled> P>
class SimplePool final : public ObjectPool {
public:
    explicit SimplePool(std::function<std::shared_ptr<P>()> instanceHadnler) : ObjectPool(std::move(instanceHadnler)) {}

    /// Also raised for each new object, which enters the pool by being returned.
    Event<std::shared_ptr<P>> OnItemReturnedToPool;

    using IPool::Take;
    std::shared_ptr<P> Take() { return std::static_pointer_cast<P>(TakeItem()); }

private:
    void OnReturned(const Item& item) override { OnItemReturnedToPool.Raise(std::static_pointer_cast<P>(item)); }
};

}  // namespace VantorFramework::Core::Pooling
