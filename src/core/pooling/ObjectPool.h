#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/pooling/IPool.h"

namespace VantorFramework::Core::Pooling {

/// What `Pool` and `SimplePool` have in common: it makes plain objects and shares them with their takers. Only what it
/// handed out can come back.
class ObjectPool : public Tracked, public IPool {
public:
    using Item = std::shared_ptr<IPooled>;

    void Return(IPooled& pooledObject) final;
    void WarmUp(int capacity) override;
    void ReturnAll() final;

    void AddInstanceToPool();

protected:
    explicit ObjectPool(std::function<Item()> createInstanceHandler);

    Item TakeItem();
    virtual void OnReturned(const Item&) {}

    /// The top is the back.
    std::vector<Item> poolStack_;
    std::vector<Item> activeItems_;

private:
    AnyObject TakeAny() final { return TakeItem().get(); }

    const std::function<Item()> createInstanceHandler_;
};

}  // namespace VantorFramework::Core::Pooling
