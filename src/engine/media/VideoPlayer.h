#pragma once

#include <memory>
#include <string>

#include "base/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture;

/// Plays the pictures of a local MP4 file into a texture, on unscaled time. Another thread decodes; a frame waits for
/// it only on a manual clock, so that such a run can be repeated. Events are raised in the frame step, never inside a
/// call, and their handlers may start the next video. A player that stops running stops its video.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// The texture holds the first picture.
    Event<> PrepareCompleted;
    /// After either of these two the player has stopped. It does not log the error.
    Event<> EndReached;
    Event<std::string> ErrorReceived;

    /// The path of the file. Changing it stops the video.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);

    /// Starts from the beginning, unless it is playing.
    void Play();
    void Stop();

    /// From `Play`, so also while the file is being opened.
    bool IsPlaying() const { return pass_ != nullptr; }

    /// Null until a video is first prepared; from then on the same texture, which keeps the last picture shown.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    struct Pass;

    std::string url_;
    std::unique_ptr<Pass> pass_;
    std::shared_ptr<Texture> texture_;

    DESCRIBE(VideoPlayer, (Component), url_)
};

}  // namespace Engine
