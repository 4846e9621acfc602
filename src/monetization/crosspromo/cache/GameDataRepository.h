#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets/Asset.h"
#include "monetization/crosspromo/api/Models.h"
#include "monetization/crosspromo/async/Task.h"

namespace Plugins::RecommendedGamesBlock::Scripts::Repositories {

/// The adverts last fetched, and whose turn it is. As an asset it outlasts the scene, so each level's block goes on
/// where the last one stopped. One block at a time may use it.
class GameDataRepository final : public Asset {
public:
    static constexpr const char* kPath = "Configs/GameDataRepository";

    static const std::filesystem::path& CachePath();

    const Models::GameData& CurrentGame() const { return game_; }
    const std::vector<Models::GameModel>& Adverts() const { return game_.Adverts; }
    /// Throws `InvalidOperationError` when there is none, as `NextAdvert` and `Reset` do.
    const Models::GameModel& CurrentAdvert() const;

    /// Keeps the game and fills its adverts. The turn stays as it is.
    Task<> Setup(Models::GameData game);

    /// Gives each advert in turn its logo and a video file, which is downloaded unless the cache has one with its hash.
    /// Fails at the first that cannot be completed. `adverts` must outlive the task.
    Task<> FillingData(std::vector<Models::GameModel>& adverts);

    const Models::GameModel& NextAdvert();
    const Models::GameModel& Reset();

private:
    Models::GameData game_;
    int indexAdvert_ = 0;

    DESCRIBE(GameDataRepository, (Asset), game_, indexAdvert_)
};

}  // namespace Plugins::RecommendedGamesBlock::Scripts::Repositories
