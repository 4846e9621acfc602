/*
 * Flips a pooled object's active flag before its hooks run, returning it to its pool, if any.
 */
#include "core/pooling/BasePooled.h"

namespace VantorFramework::Core::Pooling {

void BasePooled::TakeFromPool() {
    active_ = true;
    OnTakenFromPool();
}

void BasePooled::ReturnToPool() {
    active_ = false;
    if (pool_) pool_->Return(*this);
    OnReturnedToPool();
}

}  // namespace VantorFramework::Core::Pooling
