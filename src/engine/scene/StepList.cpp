/*
 * Members leave a null behind instead of shifting the list, so a walk under way keeps its indices;
 * the next Run closes the gaps and renumbers the slots.
 */
#include "engine/scene/StepList.h"

#include <utility>

namespace Engine {

void StepList::SetMember(Component& component, bool member) {
    std::int32_t& slot = component.*slot_;
    if (member && slot < 0) {
        slot = static_cast<std::int32_t>(members_.size());
        members_.push_back(&component);
    } else if (!member && slot >= 0) {
        members_[std::exchange(slot, -1)] = nullptr;
        hasGaps_ = true;
    }
}

void StepList::Run() {
    if (std::exchange(hasGaps_, false)) {
        std::erase(members_, nullptr);
        std::int32_t slot = 0;
        for (Component* member : members_) member->*slot_ = slot++;
    }
    // The count is fixed up front, and indexing survives a reallocation when a hook adds members.
    for (std::size_t index = 0, count = members_.size(); index < count; ++index) {
        if (members_[index]) members_[index]->Call(hook_);
    }
}

}  // namespace Engine
