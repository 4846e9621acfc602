#pragma once

#include <functional>

#include "core/observable/StatefulEvent.h"
#include "engine/runtime/RunState.h"
#include "rewards/sdk/TovarinApp.h"

/// What the facade's source files share. Nobody else includes this.
namespace TovarinSDK {

struct TovarinState {
    Event<> onAchievementOrQuestUpdated;
    bool initialized = false;
    Event<> onInitialize;
    bool initializing = false;
    /// While `onInitialize` is raised, a handler added to it would never run.
    bool answeringQueue = false;
    int interstitialAfterRewardRefusedCounter = 0;
    int interstitialAfterRewardWatchedCounter = 0;
    std::function<bool()> adsAreRemoved;
    StatefulEvent<bool> connected;
};

inline TovarinState& State() {
    return RunState<TovarinState>();
}

inline TovarinApp& Sdk() {
    return TovarinApp::Main();
}

/// Stands in for an observable of a module that the manifest lacks: false or 0 for good.
template <class T>
IStatefulEvent<T>& Absent() {
    struct Holder {
        StatefulEvent<T> value;
    };
    return RunState<Holder>().value;
}

}  // namespace TovarinSDK
