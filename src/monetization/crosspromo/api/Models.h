#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/types/Describe.h"
#include "engine/render/Sprite.h"
#include "monetization/crosspromo/CrossPromo.h"

/// The cross-promotion service's reply. The field names are its keys.
namespace Plugins::RecommendedGamesBlock::Scripts::Models {

/// What the block shows of a game.
struct GameViewData {
    std::string Title;
    std::string Description;
    /// These two are filled in on the device; no reply can set them.
    std::shared_ptr<Sprite> Logo;
    std::string VideoPath;

    DESCRIBE(GameViewData, (), Title, Description)
};

struct GameModel : GameViewData {
    int ID = 0;
    std::string GooglePlayUrl;
    /// The addresses of the logo and the video.
    std::string Image;
    std::string Video;
    /// The video's SHA-1 in hexadecimal, in either case.
    std::string VideoHash;

    DESCRIBE(GameModel, (GameViewData), ID, GooglePlayUrl, Image, Video, VideoHash)
};

/// The game that asked, and the games to advertise in it.
struct GameData : GameModel {
    std::vector<GameModel> Adverts;

    DESCRIBE(GameData, (GameModel), Adverts)
};

struct Error {
    std::string Key;
    std::vector<std::string> Messages;

    DESCRIBE(Error, (), Key, Messages)
};

struct GameResponseModel {
    bool Success = false;
    std::vector<Error> Errors;
    GameData Game;

    DESCRIBE(GameResponseModel, (), Success, Errors, Game)
};

}  // namespace Plugins::RecommendedGamesBlock::Scripts::Models
