/*
 * Holds the list of registered pools and what `Pool` adds to its base. `Create` appends to that
 * list, and an index into it stays good until `DisposeAllPools` clears it. Taking and returning
 * are left to `ObjectPool`, whose idle stack is emptied here.
 */
#include "core/pooling/Pool.h"

#include <vector>

#include <fmt/format.h>

#include "engine/runtime/RunState.h"

namespace VantorFramework::Core::Pooling {
namespace {

struct Registry {
    std::vector<std::shared_ptr<Pool>> pools;
};

std::vector<std::shared_ptr<Pool>>& Pools() {
    return RunState<Registry>().pools;
}

}  // namespace

std::shared_ptr<Pool> Pool::Create(std::function<Item()> handler) {
    return Pools().emplace_back(std::make_shared<Pool>(std::move(handler)));
}

int Pool::PoolsCount() {
    return static_cast<int>(Pools().size());
}

std::shared_ptr<Pool> Pool::GetPool(int i) {
    if (i < 0 || i >= PoolsCount()) throw ArgumentOutOfRangeError(fmt::format("There is no pool {}", i));
    return Pools()[i];
}

void Pool::DisposeAllPools() {
    // The count is read anew on each pass, so a pool registered during a `Dispose` gets its turn
    // too.
    for (int i = 0; i < PoolsCount(); ++i) GetPool(i)->Dispose();
    Pools().clear();
}

void Pool::WarmUp(int capacity) {
    if (capacity < 0) throw ArgumentOutOfRangeError("A pool's capacity must not be negative");
    ObjectPool::WarmUp(capacity);
}

void Pool::ForEachActiveItem(const std::function<void(IPooled&)>& handler) {
    // Each `item` owns its object, which therefore outlives the handler's call even when the
    // handler returns it.
    for (const Item& item : GetActiveItems<IPooled>()) handler(*item);
}

void Pool::Dispose() {
    // A copy, top of the stack first, so an item's `Dispose` may change the stack without
    // upsetting the loop.
    const std::vector<Item> idle(poolStack_.rbegin(), poolStack_.rend());
    for (const Item& item : idle) item->Dispose();
    poolStack_.clear();
}

}  // namespace VantorFramework::Core::Pooling
