#pragma once

#include <string>

#include "engine/canvas/graphics/Image.h"
#include "engine/media/VideoPlayer.h"
#include "monetization/crosspromo/CrossPromo.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

/// Shows the video player of its object in the raw image of the same object.
class VideoService final : public Component {
public:
    Event<> OnPrepareCompleted;
    Event<> OnVideoEnded;
    /// The player's message goes to the log afterwards.
    Event<> OnErrorReceived;

    /// Finds the player and the image. Until then `Play` and `Stop` do nothing.
    void Init();

    const std::string& ClipUrl() const { return videoPlayer_->Url(); }
    void SetClipUrl(std::string url);
    bool IsPlaying() const { return videoPlayer_ && videoPlayer_->IsPlaying(); }

    void Play();
    void Stop();

private:
    void PrepareCompleted();
    void PointReached();
    void ErrorReceived(const std::string& message);

    Ref<VideoPlayer> videoPlayer_;
    Ref<RawImage> targetImage_;

    DESCRIBE(VideoService, (Component))
};

}  // namespace Plugins::RecommendedGamesBlock::Scripts
