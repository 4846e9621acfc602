#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/runtime/RunState.h"

namespace Engine {

/// The running components of one class, so that drawing never searches the scene. Each joins in `OnEnable` and leaves
/// in `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(T& member) {
        Roster& roster = RunState<Roster>();
        if (roster.places_.emplace(&member, roster.members_.size()).second) roster.members_.push_back(&member);
    }

    static void Leave(T& member) {
        Roster& roster = RunState<Roster>();
        const auto place = roster.places_.extract(&member);
        if (!place) return;
        T* last = roster.members_.back();
        roster.members_.pop_back();
        if (last == &member) return;
        roster.members_[place.mapped()] = last;
        roster.places_[last] = place.mapped();
    }

    static std::span<T* const> Members() { return RunState<Roster>().members_; }

    /// For a class of which a scene has one: that one, the newer of two, or null.
    static T* Current() { return Members().empty() ? nullptr : Members().back(); }

private:
    std::vector<T*> members_;
    std::unordered_map<T*, std::size_t> places_;
};

}  // namespace Engine
