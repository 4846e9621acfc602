#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "monetization/crosspromo/async/Task.h"

/// What the block asks of the web. The tasks fail as `RequestProcessor`'s do.
namespace Plugins::RecommendedGamesBlock::Scripts::Api::RequestsHandler {

/// The body of the reply, whatever its status: the service explains a refusal there.
Task<std::string> GetGameInfo(std::string identifier);

/// Bytes that are no PNG or JPEG give a blank picture.
Task<std::shared_ptr<Sprite>> DownloadingLogo(std::string url);

Task<std::string> DownloadingVideo(std::string url);

}  // namespace Plugins::RecommendedGamesBlock::Scripts::Api::RequestsHandler
