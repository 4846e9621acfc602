#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "monetization/crosspromo/api/Models.h"
#include "monetization/crosspromo/view/VideoService.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

/// One advert. Its video plays while it is shown.
class RecommendedGameView final : public Component {
public:
    Ref<Text> name, description;
    Ref<Image> logo;
    Ref<VideoService> videoService;

    Event<>& VideoEnded() const { return videoService->OnVideoEnded; }
    Event<>& PrepareCompleted() const { return videoService->OnPrepareCompleted; }
    Event<>& ErrorReceived() const { return videoService->OnErrorReceived; }

    void Init();
    void Setup(const Models::GameViewData& advert);
    void Show();
    void Hide();

    DESCRIBE(RecommendedGameView, (Component), name, description, logo, videoService)
};

}  // namespace Plugins::RecommendedGamesBlock::Scripts
