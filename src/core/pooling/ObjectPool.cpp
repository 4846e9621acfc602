#include "core/pooling/ObjectPool.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/errors/Error.h"

namespace VantorFramework::Core::Pooling {

ObjectPool::ObjectPool(std::function<Item()> createInstanceHandler)
    : createInstanceHandler_(std::move(createInstanceHandler)) {}

void ObjectPool::Return(IPooled& pooledObject) {
    const auto out = std::ranges::find(activeItems_, &pooledObject, &Item::get);
    if (out == activeItems_.end()) return;
    const Item item = std::move(*out);
    activeItems_.erase(out);
    poolStack_.push_back(item);
    OnReturned(item);
}

void ObjectPool::WarmUp(int capacity) {
    for (int i = 0; i < capacity; ++i) AddInstanceToPool();
}

void ObjectPool::ReturnAll() {
    // An object's return may bring others back with it.
    for (std::size_t i = activeItems_.size(); (i = std::min(i, activeItems_.size())) > 0;) {
        Item(activeItems_[--i])->ReturnToPool();
    }
}

void ObjectPool::AddInstanceToPool() {
    const Item item = createInstanceHandler_();
    if (!item) throw NullReferenceError("A pool's creation function made nothing");

    // It starts as one that is out, and comes in by the way that every object does. The stack has room for them all.
    activeItems_.push_back(item);
    poolStack_.reserve(std::bit_ceil(poolStack_.size() + activeItems_.size()));
    item->Init(*this);
    item->ReturnToPool();
}

ObjectPool::Item ObjectPool::TakeItem() {
    if (poolStack_.empty()) AddInstanceToPool();
    if (poolStack_.empty()) throw InvalidOperationError("A new pooled object did not return to its pool");
    Item item = std::move(poolStack_.back());
    poolStack_.pop_back();
    item->TakeFromPool();
    activeItems_.push_back(item);
    return item;
}

}  // namespace VantorFramework::Core::Pooling
