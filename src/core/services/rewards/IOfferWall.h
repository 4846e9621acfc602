#pragma once

#include "base/events/Event.h"
#include "core/modules/IModule.h"
#include "core/observable/StatefulEvent.h"

namespace VantorFramework::Core {

/// An outside vendor's offer wall. Optional: callers check that the app has one.
class IOfferWall : public virtual IModule {
public:
    Event<> OnWallClosed;
    Event<> OnWallOpened;

    /// Whether it opened.
    virtual bool Show() = 0;
    virtual IStatefulEvent<bool>& IsOfferAvailable() = 0;

    DESCRIBE(IOfferWall, (IModule))
};

}  // namespace VantorFramework::Core
