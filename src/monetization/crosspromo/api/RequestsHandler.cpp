/*
 * Turns what the block needs into requests: the game's record goes through the service client with
 * the key header, while logos and videos are plain downloads.
 */
#include "monetization/crosspromo/api/RequestsHandler.h"

#include "monetization/crosspromo/api/ApiConfig.h"
#include "monetization/crosspromo/api/RequestProcessor.h"

namespace Plugins::RecommendedGamesBlock::Scripts::Api::RequestsHandler {
namespace {

// Loading throws when the config asset is missing, so the request then fails before it is sent.
NamedValues Headers() {
    return {{"Api-Key", ApiConfig::Load()->ApiKey}};
}

}  // namespace

Task<std::string> GetGameInfo(std::string identifier) {
    RequestParameters request{.MethodType = "GET", .RequestSuffix = "games", .Headers = Headers()};
    request.UrlParameters.push_back(std::move(identifier));
    HttpResponse response = co_await RequestProcessor::AsyncRequest(std::stop_token(), std::move(request));
    co_return std::move(response.body);
}

Task<std::shared_ptr<Sprite>> DownloadingLogo(std::string url) {
    const std::string bytes = co_await RequestProcessor::DownloadData(std::move(url));
    const std::shared_ptr<Texture> texture = Texture::Decode(bytes);
    // A null texture is replaced by one of 1 by 1, so undecodable bytes do not fail the task; a
    // failed download still does.
    co_return std::make_shared<Sprite>(texture ? texture : std::make_shared<Texture>(1, 1));
}

Task<std::string> DownloadingVideo(std::string url) {
    return RequestProcessor::DownloadData(std::move(url));
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts::Api::RequestsHandler
