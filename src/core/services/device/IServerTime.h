#pragma once

#include <cstdint>

#include "base/time/DateTime.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "core/observable/StatefulEvent.h"

namespace VantorFramework::Core {

/// The time on which cooldowns and offers are measured. Numbers are Unix seconds.
class IServerTime : public virtual IModule {
public:
    virtual IPromise<std::int64_t> GetUnixNow() = 0;

    /// Brought up to date by this call, which may therefore notify its observers.
    virtual IStatefulEvent<std::int64_t>& Now() = 0;
    virtual IPromise<DateTime> GetNow() = 0;

    /// 0 when `timeStamp` is not in the future.
    virtual std::int64_t GetSecondsLeft(std::int64_t timeStamp) = 0;

    DESCRIBE(IServerTime, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
