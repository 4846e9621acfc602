#pragma once

#include <cstdint>
#include <string>

#include "core/links/Link.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// The device's local notifications. What is shown and `extraId` together name one; scheduling it again replaces it.
class INotificationsManager : public virtual IModule {
public:
    virtual void Schedule(const ILink& notificationLink, std::int64_t secondsDelay,
                          const std::string& extraId = {}) = 0;

    /// A notification made of two localization keys.
    virtual void ScheduleDefault(const std::string& titleKey, const std::string& messageKey, std::int64_t secondsDelay,
                                 const std::string& extraId = {}) = 0;
    virtual void Cancel(const ILink& notificationLink, const std::string& extraId = {}) = 0;

    /// A stored switch; while it is off nothing is scheduled.
    virtual bool Enabled() = 0;
    virtual void SetEnabled(bool enabled) = 0;

    DESCRIBE(INotificationsManager, (IModule))
};

}  // namespace VantorFramework::Core
