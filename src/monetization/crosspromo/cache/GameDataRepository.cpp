#include "monetization/crosspromo/cache/GameDataRepository.h"

#include <algorithm>
#include <functional>

#include "base/crypto/Encodings.h"
#include "base/errors/Error.h"
#include "base/text/Strings.h"
#include "monetization/crosspromo/api/RequestsHandler.h"
#include "monetization/crosspromo/async/Completion.h"
#include "monetization/crosspromo/cache/FilesUtility.h"

namespace Plugins::RecommendedGamesBlock::Scripts::Repositories {

using Models::FileInfo;
using Models::GameModel;

namespace {

constexpr std::size_t kHashDigits = 40;

Task<std::vector<FileInfo>> ScanCache() {
    return InBackground<std::vector<FileInfo>>(
        std::bind_front(FilesUtility::ReadCachedVideoFiles, GameDataRepository::CachePath()));
}

Task<std::string> Store(const std::string& hash, std::string video) {
    return InBackground<std::string>(
        std::bind_front(FilesUtility::StoreVideo, GameDataRepository::CachePath(), hash, std::move(video)));
}

Task<std::string> FindOrDownloadVideo(const GameModel& advert, const std::vector<FileInfo>& cached) {
    // The hash comes from the network and becomes a file name.
    if (advert.VideoHash.size() != kHashDigits || !FromHex(advert.VideoHash))
        throw FormatError("An advert's video hash is not 40 hexadecimal digits");

    const auto found = std::ranges::find(cached, ToUpper(advert.VideoHash), &FileInfo::CheckSum);
    if (found != cached.end()) co_return found->FullPath;
    std::string video = co_await Api::RequestsHandler::DownloadingVideo(advert.Video);
    co_return co_await Store(advert.VideoHash, std::move(video));
}

}  // namespace

const std::filesystem::path& GameDataRepository::CachePath() {
    return Application::FilesFolder();
}

const GameModel& GameDataRepository::CurrentAdvert() const {
    if (indexAdvert_ < 0 || indexAdvert_ >= std::ssize(Adverts())) throw InvalidOperationError("There is no advert");
    return Adverts()[indexAdvert_];
}

Task<> GameDataRepository::Setup(Models::GameData game) {
    game_ = std::move(game);
    return FillingData(game_.Adverts);
}

Task<> GameDataRepository::FillingData(std::vector<GameModel>& adverts) {
    const std::vector<FileInfo> cached = co_await ScanCache();
    for (GameModel& advert : adverts) {
        advert.Logo = co_await Api::RequestsHandler::DownloadingLogo(advert.Image);
        advert.VideoPath = co_await FindOrDownloadVideo(advert, cached);
    }
}

const GameModel& GameDataRepository::NextAdvert() {
    if (!Adverts().empty()) indexAdvert_ = static_cast<int>((indexAdvert_ + std::size_t{1}) % Adverts().size());
    return CurrentAdvert();
}

const GameModel& GameDataRepository::Reset() {
    indexAdvert_ = 0;
    return CurrentAdvert();
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts::Repositories
