#include "monetization/crosspromo/view/VideoService.h"

#include <utility>

#include "engine/runtime/Log.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

void VideoService::Init() {
    videoPlayer_ = GetComponent<VideoPlayer>();
    targetImage_ = GetComponent<RawImage>();
    videoPlayer_->ErrorReceived.Add(this, &VideoService::ErrorReceived);
    videoPlayer_->PrepareCompleted.Add(this, &VideoService::PrepareCompleted);
    videoPlayer_->EndReached.Add(this, &VideoService::PointReached);
}

void VideoService::SetClipUrl(std::string url) {
    videoPlayer_->SetUrl(std::move(url));
}

void VideoService::Play() {
    if (videoPlayer_) videoPlayer_->Play();
}

void VideoService::Stop() {
    if (videoPlayer_) videoPlayer_->Stop();
}

void VideoService::PrepareCompleted() {
    targetImage_->texture = videoPlayer_->GetTexture();
    OnPrepareCompleted.Raise();
}

void VideoService::PointReached() {
    OnVideoEnded.Raise();
}

void VideoService::ErrorReceived(const std::string& message) {
    OnErrorReceived.Raise();
    Log::Error(message);
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts
