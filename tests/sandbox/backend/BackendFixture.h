#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/JsonPath.h"
#include "support/SandboxWeb.h"

namespace Sandbox {

using Testing::JsonAt;
using Testing::ValueAt;
using Testing::WirePlayer;

/// The backend with its shipped settings and one player, spoken to in JSON text.
struct BackendFixture : testing::Test {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Testing::SandboxWeb web{clock};
    WirePlayer player{web.Services(), "first device"};

    std::int64_t Now() const { return clock->UtcNow().ToUnixSeconds(); }
    int Code(const std::string& function, const std::string& argument = "null") const {
        return ValueAt(player.Run(function, argument), "code");
    }
};

}  // namespace Sandbox
