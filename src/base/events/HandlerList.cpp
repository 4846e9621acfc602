/*
 * Keeps an event's handlers in a counted, shared list that is copied only when it changes while
 * somebody else holds it. Readers take a Snapshot under the lock and walk it without the lock;
 * changes go through Own while the lock is held. Every removal by method, id, owner or expiry runs
 * through RemoveLast.
 */
#include "base/events/HandlerList.h"

#include <algorithm>
#include <mutex>

namespace Base {
namespace {

constexpr std::size_t kAll = SIZE_MAX;
// Counted up before use, so the first id is 1 and HandlerId::None is not handed out.
std::atomic<std::uint64_t> lastId = 0;

}  // namespace

HandlerList::Snapshot::~Snapshot() {
    if (shared_ && shared_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete shared_;
}

// Call it with the list's lock held: new holds are taken under that lock, so a count of 1 cannot
// rise while the caller edits.
std::vector<HandlerList::Handler>& HandlerList::Snapshot::Own() {
    if (!shared_ || shared_->holders.load(std::memory_order_acquire) > 1) {
        Snapshot(std::vector<Handler>(begin(), end())).Swap(*this);
    }
    return shared_->handlers;
}

HandlerList::HandlerList(const HandlerList& other) : handlers_(other.Handlers()) {}

HandlerList& HandlerList::operator=(const HandlerList& other) {
    // Taken before this list's lock, so the two locks are never held together and assigning a list
    // to itself does not hang.
    Snapshot replacement = other.Handlers();
    const std::lock_guard lock(lock_);
    handlers_.Swap(replacement);
    return *this;
}

HandlerList::Snapshot HandlerList::Handlers() const {
    const std::lock_guard lock(lock_);
    return handlers_;
}

template <class Predicate>
void HandlerList::RemoveLast(Predicate matches, std::size_t limit) {
    // Declared before the guard and so destroyed after it, once the lock is free.
    std::vector<Handler> removed;
    const std::lock_guard lock(lock_);
    // Walking down keeps the remaining indexes valid after an erase. The start is fetched anew
    // each time because Own may have moved the list.
    for (auto index = handlers_.end() - handlers_.begin(); index-- > 0 && removed.size() < limit;) {
        if (!matches(handlers_.begin()[index])) continue;
        std::vector<Handler>& handlers = handlers_.Own();
        removed.push_back(std::move(handlers[index]));
        handlers.erase(handlers.begin() + index);
    }
}

HandlerId HandlerList::Append(Handler handler) {
    const HandlerId id = handler.id = HandlerId{++lastId};
    bool full = false;
    {
        const std::lock_guard lock(lock_);
        std::vector<Handler>& handlers = handlers_.Own();
        handlers.push_back(std::move(handler));
        // Noted here but acted on after the block, because RemoveLast takes the same lock, which
        // cannot be taken twice.
        full = handlers.size() == handlers.capacity();
    }
    // Subscribers that died without leaving make room before the list grows.
    if (full) RemoveLast([](const Handler& candidate) { return candidate.Expired(); }, kAll);
    return id;
}

void HandlerList::RemoveMethod(const void* object, const MethodBytes& method) {
    RemoveLast([&](const Handler& handler) { return handler.method == method && handler.Object() == object; }, 1);
}

void HandlerList::Remove(HandlerId id) {
    RemoveLast([id](const Handler& handler) { return handler.id == id; }, 1);
}

void HandlerList::RemoveAll(const Tracked* owner) {
    RemoveLast([owner](const Handler& handler) { return handler.tracked && handler.target.Target() == owner; }, kAll);
}

void HandlerList::Clear() {
    *this = HandlerList();
}

bool HandlerList::Empty() const {
    const Snapshot handlers = Handlers();
    return std::all_of(handlers.begin(), handlers.end(), [](const Handler& handler) { return handler.Expired(); });
}

void HandlerList::VisitTargets(const std::function<void(Handle&)>& visit) {
    const std::lock_guard lock(lock_);
    // Own would allocate a list even for an event without handlers.
    if (handlers_.begin() == handlers_.end()) return;
    // The visitor runs under the lock, so it must not change or raise this event.
    for (Handler& handler : handlers_.Own()) {
        if (handler.tracked) visit(handler.target);
    }
}

}  // namespace Base
