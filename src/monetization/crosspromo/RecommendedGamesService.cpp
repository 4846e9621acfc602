/*
 * Takes the advert block from hidden to playing. Creation starts one task that sets up the client
 * and the view, fetches the game's adverts, lets the repository prepare them and then sets up the
 * first. `isInitialized_` is set before the fetch and `isReady_` only after the repository is
 * done, so in between a call to show the block just records the wish, which the end of the start
 * reads. An exception on the way is logged at the top of the task.
 */
#include "monetization/crosspromo/RecommendedGamesService.h"

#include <string>

#include "base/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "monetization/crosspromo/api/ApiConfig.h"
#include "monetization/crosspromo/api/RequestProcessor.h"
#include "monetization/crosspromo/api/RequestsHandler.h"
#include "platform/device/IDevice.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

using Models::GameResponseModel;

namespace {

Task<GameResponseModel> RequestGamesData(std::string identifier) {
    const std::string text = co_await Api::RequestsHandler::GetGameInfo(std::move(identifier));
    co_return Json::Read<GameResponseModel>(text);
}

std::string ReasonOf(const GameResponseModel& refusal) {
    // An error entry may carry no messages, so both lists are checked before `front()`; only the
    // first message of the first error is reported.
    if (refusal.Errors.empty() || refusal.Errors.front().Messages.empty())
        return "The cross-promotion service refused without a reason";
    return refusal.Errors.front().Messages.front();
}

}  // namespace

void RecommendedGamesService::OnCreate() {
    gameView->Hide();
    // The task runs inside this call up to its first real wait. It has to be kept, because
    // destroying a task drops its remaining steps.
    start_.emplace(InitializeOrLog());
}

void RecommendedGamesService::Show() {
    showBannerAfterInit = true;
    if (!isInitialized_ || !isReady_) return;
    gameView->Show();
    Owner().SetActive(true);
}

void RecommendedGamesService::Hide() {
    showBannerAfterInit = false;
    gameView->Hide();
}

void RecommendedGamesService::NextGame() {
    gameView->Setup(gameRepository->NextAdvert());
    gameView->Show();
}

Task<> RecommendedGamesService::InitializeOrLog() {
    try {
        co_await Initialize();
    } catch (const std::exception& error) {
        Log::Error(std::string("Cross-promotion stays hidden: ") + error.what());
    }
}

Task<> RecommendedGamesService::Initialize() {
    if (isInitialized_) co_return;
    Api::RequestProcessor::InitializeClient(Api::ApiConfig::Load()->ApiUrl());
    gameView->Init();
    // Set before the wait below, so a second call returns at once even while the first is still
    // fetching.
    isInitialized_ = true;
    co_await UpdateData();

    // Subscribed only after the data has come, since `NextGame` asks the repository for an advert
    // straight away.
    gameView->VideoEnded().Add(this, &RecommendedGamesService::NextGame);
    gameView->ErrorReceived().Add(gameView.Get(), &RecommendedGameView::Hide);
    gameView->Setup(gameRepository->NextAdvert());
    if (showBannerAfterInit) gameView->Show();
}

Task<> RecommendedGamesService::UpdateData() {
    isReady_ = false;
    GameResponseModel response = co_await RequestGamesData(std::string(Application::kIdentifier));
    // The text is parsed whatever the HTTP status was, so this flag is what tells a refusal from
    // an answer.
    if (!response.Success) throw Error(ReasonOf(response));
    if (response.Game.Adverts.empty()) throw WarningError("Adverts list is empty for this game!");
    if (!gameRepository) throw NullReferenceError("The block has no repository");
    co_await gameRepository->Setup(std::move(response.Game));
    isReady_ = true;
}

void RecommendedGamesService::OpenStorePage() const {
    if (!isReady_) return;
    const std::string& page = gameRepository->CurrentAdvert().GooglePlayUrl;
    if (!page.empty()) Platform::Device().OpenUrl(page);
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts
