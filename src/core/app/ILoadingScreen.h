#pragma once

#include <string>

#include "core/async/Promise.h"

namespace VantorFramework::Core {

class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;

    virtual IPromise<> Show() = 0;
    virtual IPromise<> Hide() = 0;
    /// From 0 to 1.
    virtual void SetLoadProgress(float progress) = 0;
    virtual void SetVersion(const std::string& version) = 0;

    DESCRIBE(ILoadingScreen, ())
};

}  // namespace VantorFramework::Core
