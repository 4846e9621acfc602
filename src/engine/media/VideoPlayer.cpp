/*
 * Shows decoded frames from a `VideoStream` in one texture as each falls due. `Play` opens a pass,
 * `OnFrame` moves its clock on and takes what is due, and the end, a failure, `Stop` or a new path
 * drops the pass.
 */
#include "engine/media/VideoPlayer.h"

#include <utility>

#include "engine/media/VideoStream.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Time.h"

namespace Engine {

struct VideoPlayer::Pass {
    explicit Pass(const std::string& path) : stream(path) {}

    VideoStream stream;
    bool prepared = false;
    /// Both in seconds from the first picture.
    double position = 0;
    double nextDue = 0;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    Stop();
    url_ = std::move(url);
}

void VideoPlayer::Play() {
    if (!pass_) pass_ = std::make_unique<Pass>(url_);
}

void VideoPlayer::Stop() {
    pass_.reset();
}

void VideoPlayer::OnFrame() {
    if (!pass_) return;
    // The clock stands still until the first picture is in, so a slow opening skips nothing.
    if (pass_->prepared) pass_->position += Time::UnscaledDelta();

    // A long step may take several: at 0.1 s with frames of 0.04 s, those due at 0, 0.04 and 0.08
    // go in and the last stays.
    while (pass_->position >= pass_->nextDue) {
        std::optional<VideoStream::Item> item = pass_->stream.Take(Time::Source().IsManual());
        if (!item) return;

        auto* frame = std::get_if<VideoFrame>(&*item);
        if (!frame) {
            // Dropped before the event, so that a handler's `Play` opens a new pass; `item` is a
            // local and outlives it.
            Stop();
            const auto* failure = std::get_if<VideoStream::Failure>(&*item);
            return failure ? ErrorReceived.Raise(failure->message) : EndReached.Raise();
        }

        pass_->nextDue += frame->seconds;
        if (texture_) {
            texture_->SetPixels(std::move(frame->picture));
        } else {
            texture_ = std::make_shared<Texture>(std::move(frame->picture));
        }
        // Leaves the loop, as a handler may have replaced `pass_`.
        if (!std::exchange(pass_->prepared, true)) return PrepareCompleted.Raise();
    }
}

}  // namespace Engine
