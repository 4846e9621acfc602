#include "monetization/crosspromo/view/RecommendedGameView.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

void RecommendedGameView::Init() {
    videoService->Init();
}

void RecommendedGameView::Setup(const Models::GameViewData& advert) {
    name->SetText(advert.Title);
    description->SetText(advert.Description);
    logo->sprite = advert.Logo;
    videoService->SetClipUrl(advert.VideoPath);
}

void RecommendedGameView::Show() {
    Owner().SetActive(true);
    videoService->Play();
}

void RecommendedGameView::Hide() {
    Owner().SetActive(false);
    videoService->Stop();
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts
