#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <ranges>
#include <utility>

#include "base/errors/Error.h"
#include "core/pooling/ObjectPool.h"

namespace VantorFramework::Core::Pooling {

/// A pool of plain objects of any class.
class Pool final : public ObjectPool {
public:
    explicit Pool(std::function<Item()> createInstanceHandler) : ObjectPool(std::move(createInstanceHandler)) {}

    /// A pool that is registered, and so disposed when the app unloads.
    static std::shared_ptr<Pool> Create(std::function<Item()> handler);
    static int PoolsCount();

    /// In creation order. Throws `ArgumentOutOfRangeError`.
    static std::shared_ptr<Pool> GetPool(int i);

    /// Disposes the registered pools and forgets them. An error stops it and leaves them all registered.
    static void DisposeAllPools();

    using IPool::Take;
    Item Take() { return TakeItem(); }

    /// Throws `ArgumentOutOfRangeError` for a negative capacity.
    void WarmUp(int capacity) override;

    /// `handler` may take and return objects meanwhile.
    void ForEachActiveItem(const std::function<void(IPooled&)>& handler);

    /// A lazy view of the objects that are out. Reading one that is no `T` throws `InvalidCastError`.
    template <class T>
    auto GetActiveItems() const {
        return std::views::iota(std::size_t{0}) |
               std::views::take_while([this](std::size_t i) { return i < activeItems_.size(); }) |
               std::views::transform([this](std::size_t i) {
                   auto item = std::dynamic_pointer_cast<T>(activeItems_[i]);
                   if (!item) throw InvalidCastError("The pool holds an object of another class");
                   return item;
               });
    }

    /// Disposes and drops the idle objects. Those that are out stay out.
    void Dispose();
};

}  // namespace VantorFramework::Core::Pooling
