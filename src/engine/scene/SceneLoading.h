#pragma once

#include <map>
#include <set>

#include "engine/scene/Scenes.h"

namespace Engine {

/// What stands behind `Scenes`: the known scenes, the loaded ones, and what is asked for the end of the frame.
struct SceneLoading {
    struct Request {
        std::function<void()> carryOut;
        std::shared_ptr<SceneOperation> operation;
    };

    std::shared_ptr<SceneOperation> Ask(std::function<void()> carryOut);
    void CarryOutRequests();

    std::map<std::string, std::function<void()>> builders;
    std::set<std::string> loaded;
    std::string active;
    std::vector<Request> requests;
};

}  // namespace Engine
