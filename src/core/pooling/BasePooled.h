#pragma once

#include "base/lifetime/Ref.h"
#include "core/pooling/IPool.h"

namespace VantorFramework::Core::Pooling {

/// The base of a plain pooled object.
class BasePooled : public IPooled {
public:
    void Init(IPool& pool) final { pool_ = pool; }
    void TakeFromPool() final;
    void ReturnToPool() final;
    int InitialPoolCapacity() const override { return 100; }

    bool Active() const final { return active_; }
    void SetActive(bool active) { active_ = active; }

protected:
    virtual void OnTakenFromPool() {}

    /// Runs once the pool has the object back.
    virtual void OnReturnedToPool() {}

private:
    bool active_ = false;
    Ref<IPool> pool_;
};

}  // namespace VantorFramework::Core::Pooling
