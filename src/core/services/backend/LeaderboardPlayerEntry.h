#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/async/Promise.h"
#include "core/numbers/BigNumber.h"
#include "core/pooling/BasePooled.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace VantorFramework::Core {

/// One row of a leaderboard. Rows are pooled: one that is kept across a fetch may come to show another player.
class LeaderboardPlayerEntry final : public Pooling::BasePooled {
public:
    /// From 1.
    std::int64_t Position = 0;
    std::string DisplayName;
    BigNumber Score;

    /// Empty for a player without a picture.
    IPromise<std::shared_ptr<Texture>> Avatar;
    std::shared_ptr<Sprite> ValueIcon;

    /// Lets go of the avatar. Its picture goes with its last holder, also when it has yet to arrive.
    void Dispose() override { Avatar = {}; }

private:
    void OnReturnedToPool() override { Dispose(); }
};

}  // namespace VantorFramework::Core
