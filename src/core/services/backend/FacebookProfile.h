#pragma once

#include <memory>
#include <string>

#include "core/async/Promise.h"
#include "engine/render/Texture.h"

namespace VantorFramework::Core {

/// The player's social account. A promise is empty when its part was never asked for.
struct FacebookProfile {
    std::string AccessToken;
    std::string Id;
    IPromise<std::string> Email;
    IPromise<std::string> Name;
    IPromise<std::shared_ptr<Texture>> Avatar;
};

struct FacebookAuthResult {
    std::string Error;
    bool Success = false;
    std::shared_ptr<FacebookProfile> Profile;
};

}  // namespace VantorFramework::Core
