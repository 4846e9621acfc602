#pragma once

#include <cstdint>

#include "core/modules/BehaviourModule.h"
#include "core/services/device/IServerTime.h"

namespace VantorFramework::ServerTime {

/// Publishes the device's clock once a second; it asks no server. After a pause, or when the player sets the clock, the
/// value jumps by any amount, either way.
class ServerTimeManager final : public BehaviourModule, public IServerTime {
public:
    IPromise<std::int64_t> GetUnixNow() override;
    /// Holds 0 until the module has started.
    IStatefulEvent<std::int64_t>& Now() override;
    /// In the device's time zone.
    IPromise<DateTime> GetNow() override;
    std::int64_t GetSecondsLeft(std::int64_t timeStamp) override;

    void OnFrame() override { Publish(); }

private:
    IPromise<> GetInitPromise() override { return GetUnixNow().Then(); }
    void Publish();

    std::int64_t prevNow_ = 0;
    StatefulEvent<std::int64_t> now_;

    DESCRIBE(ServerTimeManager, (BehaviourModule, IServerTime))
    ATTRIBUTES(DefaultModuleAttribute{}, DisallowCustomModuleBehavioursAttribute{})
};

}  // namespace VantorFramework::ServerTime
