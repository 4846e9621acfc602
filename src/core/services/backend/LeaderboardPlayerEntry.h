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
    std::int64_t position = 0;
    std::string displayName;
    BigNumber score;

    /// Empty for a player without a picture.
    IPromise<std::shared_ptr<Texture>> avatar;
    std::shared_ptr<Sprite> valueIcon;

    /// Lets go of the avatar. Its picture goes with its last holder, also when it has yet to arrive.
    void Dispose() override { avatar = {}; }

private:
    void OnReturnedToPool() override { Dispose(); }
};

}  // namespace VantorFramework::Core
