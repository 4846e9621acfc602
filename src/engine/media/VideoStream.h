#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <variant>

#include "engine/media/Mp4Reader.h"

namespace Engine {

/// One pass through a video file, decoded a few frames ahead on a thread of its own.
class VideoStream {
public:
    struct End {};
    struct Failure {
        std::string message;
    };
    /// Frames in order, and then one `End` or `Failure`.
    using Item = std::variant<VideoFrame, End, Failure>;

    explicit VideoStream(std::filesystem::path path);

    /// The next item. When the decoder has not got that far, waits for it or gives none. Not to be called after the
    /// last item.
    std::optional<Item> Take(bool wait);

private:
    void Decode(const std::filesystem::path& path, std::stop_token stop);
    void Put(Item item, std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Item> ready_;
    std::jthread thread_;  // Last, so that it is joined before the rest goes.
};

}  // namespace Engine
