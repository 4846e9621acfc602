#pragma once

#include <string>

#include "core/modules/ModuleConfig.h"

namespace VantorFramework::FyberManager {

/// The settings of an offer-wall vendor that has no module in this app.
class FyberConfig final : public ModuleConfig {
public:
    std::string securityToken;
    std::string appId;
    /// In seconds.
    float requestDelayOnFail = 3;

    DESCRIBE(FyberConfig, (ModuleConfig), securityToken, appId, requestDelayOnFail)
};

}  // namespace VantorFramework::FyberManager
