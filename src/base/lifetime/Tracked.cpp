#include "base/lifetime/Tracked.h"

#include <deque>
#include <limits>
#include <mutex>
#include <vector>

namespace Base {

class Handle::SlotTable {
public:
    /// Never destroyed: objects with static storage may still hold slots when the process ends.
    static SlotTable& Instance() {
        static auto* table = new SlotTable;
        return *table;
    }

    Slot* Take(Tracked* target) {
        const std::lock_guard lock(mutex_);
        if (free_.empty()) free_.push_back(&slots_.emplace_back());
        Slot* slot = free_.back();
        free_.pop_back();
        slot->target = target;
        return slot;
    }

    void Release(Slot* slot) {
        const std::lock_guard lock(mutex_);
        slot->target = nullptr;
        // A slot whose count is used up is retired, or an old handle could match it again.
        if (++slot->generation != std::numeric_limits<std::uint32_t>::max()) free_.push_back(slot);
    }

private:
    std::mutex mutex_;
    std::deque<Slot> slots_;
    std::vector<Slot*> free_;
};

Handle::Handle(const Tracked* target, const void* part) {
    if (!target) return;
    offset_ = static_cast<std::int32_t>(static_cast<const char*>(part) - reinterpret_cast<const char*>(target));
    Retarget(*target);
}

void Handle::Retarget(const Tracked& twin) {
    slot_ = twin.slot_;
    generation_ = slot_ ? slot_->generation : 0;
}

Tracked::Tracked() : slot_(Handle::SlotTable::Instance().Take(this)) {}

Tracked::~Tracked() {
    ExpireHandles();
}

void Tracked::ExpireHandles() {
    if (slot_) Handle::SlotTable::Instance().Release(std::exchange(slot_, nullptr));
}

}  // namespace Base
