#pragma once

#include <memory>
#include <string>

#include "core/async/Promise.h"
#include "engine/render/Texture.h"

namespace VantorFramework::Core {

/// The player's social account. A promise is empty when its part was never asked for.
struct FacebookProfile {
    std::string accessToken;
    std::string id;
    IPromise<std::string> email;
    IPromise<std::string> name;
    IPromise<std::shared_ptr<Texture>> avatar;
};

struct FacebookAuthResult {
    std::string error;
    bool success = false;
    std::shared_ptr<FacebookProfile> profile;
};

}  // namespace VantorFramework::Core
