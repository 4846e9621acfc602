#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/events/SpinLock.h"
#include "base/lifetime/Tracked.h"

namespace Base {

/// Names one subscription, for a handler that is not a method.
enum class HandlerId : std::uint64_t { None };

/// The part of `Event` that does not depend on its arguments. The list is shared with the raises under way and copied
/// when it is changed under them.
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList& other);
    HandlerList& operator=(const HandlerList& other);
    ~HandlerList() = default;

    void Remove(HandlerId id);

    /// Removes every handler that was added with this object as its target or owner.
    void RemoveAll(const Tracked* owner);
    void Clear();

    /// True when a raise would call nobody.
    bool Empty() const;

    /// Lets a copied template point its handlers at the copy's own objects.
    void VisitTargets(const std::function<void(Handle&)>& visit);

protected:
    using MethodBytes = std::array<std::uintptr_t, 2>;

    struct Handler {
        void (*invoke)() = nullptr;
        bool tracked = false;
        Handle target;
        void* untrackedTarget = nullptr;
        MethodBytes method{};
        std::shared_ptr<void> callable;
        HandlerId id = HandlerId::None;

        void* Object() const { return tracked ? target.Address() : untrackedTarget; }
        bool Expired() const { return tracked && !target.Target(); }
    };

    /// A counted hold on the handlers as they stood at one moment.
    class Snapshot {
    public:
        Snapshot() = default;
        explicit Snapshot(std::vector<Handler> handlers) : shared_(new Shared{1, std::move(handlers)}) {}
        Snapshot(const Snapshot& other) : shared_(other.shared_) {
            if (shared_) shared_->holders.fetch_add(1, std::memory_order_relaxed);
        }
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot();

        void Swap(Snapshot& other) { std::swap(shared_, other.shared_); }
        const Handler* begin() const { return shared_ ? shared_->handlers.data() : nullptr; }
        const Handler* end() const { return shared_ ? begin() + shared_->handlers.size() : nullptr; }

        /// The handlers for changing; they are copied first when somebody else holds them.
        std::vector<Handler>& Own();

    private:
        struct Shared {
            std::atomic<int> holders;
            std::vector<Handler> handlers;
        };
        Shared* shared_ = nullptr;
    };

    Snapshot Handlers() const;
    HandlerId Append(Handler handler);
    void RemoveMethod(const void* object, const MethodBytes& method);

private:
    /// Removed handlers are destroyed outside the lock: what they captured may unsubscribe in turn.
    template <class Predicate>
    void RemoveLast(Predicate matches, std::size_t limit);

    mutable SpinLock lock_;
    Snapshot handlers_;
};

}  // namespace Base
