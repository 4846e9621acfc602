#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "base/errors/Error.h"
#include "core/pooling/IPool.h"
#include "engine/scene/Component.h"

namespace VantorFramework::Core::Pooling {

/// A pool of components, whose objects it switches on when they are taken. The scene owns them: one that is destroyed
/// drops out of the pool.
template <std::derived_from<Component> P>
class BehaviourPool final : public Tracked, public IPool {
public:
    explicit BehaviourPool(std::function<Ref<P>()> instanceHadnler) : instanceHadnler_(std::move(instanceHadnler)) {}

    using IPool::Take;
    P& Take() {
        while (!instances_.empty() && (!instances_.back() || instances_.back()->IsDoomed())) instances_.pop_back();
        if (instances_.empty()) AddInstanceToPool();
        P& instance = *instances_.back();
        instances_.pop_back();
        instance.Owner().SetActive(true);
        activeObjects_.emplace_back(instance);
        return instance;
    }

    /// Leaves the object switched on.
    void Return(P& instance) {
        const Ref<P> returned(instance);
        const bool wasOut = std::erase(activeObjects_, returned) > 0;
        if (wasOut || std::ranges::count(instances_, returned) == 0) instances_.push_back(returned);
    }

    void Return(IPooled& pooledObject) override {
        if (P* instance = dynamic_cast<P*>(&pooledObject)) Return(*instance);
    }

    /// Forgets which objects are out. Throws `ArgumentOutOfRangeError` for a negative capacity.
    void WarmUp(int capacity) override {
        if (capacity < 0) throw ArgumentOutOfRangeError("A pool's capacity must not be negative");
        activeObjects_.clear();
        activeObjects_.reserve(capacity);
        for (int i = 0; i < capacity; ++i) AddInstanceToPool();
    }

    /// Throws `InvalidCastError` for a component that is not `IPooled`.
    void ReturnAll() override {
        const std::vector<Ref<P>> lastFirst(activeObjects_.rbegin(), activeObjects_.rend());
        for (const Ref<P>& instance : lastFirst) {
            if (!instance) continue;
            auto* pooled = dynamic_cast<IPooled*>(instance.Get());
            if (!pooled) throw InvalidCastError(instance->GetType().Name() + " is not a pooled object");
            pooled->ReturnToPool();
        }
    }

    void AddInstanceToPool() {
        const Ref<P> instance = instanceHadnler_();
        instance->Owner().SetActive(false);
        instances_.reserve(std::bit_ceil(instances_.size() + activeObjects_.size() + 1));
        instances_.push_back(instance);
    }

    /// Switches off and takes back every object that is out.
    void Reset() {
        for (const Ref<P>& instance : std::exchange(activeObjects_, {})) {
            if (!instance) continue;
            instance->Owner().SetActive(false);
            Return(*instance);
        }
    }

private:
    AnyObject TakeAny() override { return static_cast<Tracked*>(&Take()); }

    std::vector<Ref<P>> instances_;
    const std::function<Ref<P>()> instanceHadnler_;
    std::vector<Ref<P>> activeObjects_;
};

}  // namespace VantorFramework::Core::Pooling
