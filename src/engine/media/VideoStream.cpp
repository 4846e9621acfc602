/*
 * Hands items from a decoding thread to the caller through a short queue under one mutex. `Decode`
 * fills it through `Put`, which waits while it is full; `Take` empties it, and each wakes the
 * other through `changed_`.
 */
#include "engine/media/VideoStream.h"

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::size_t kFramesAhead = 2;

}  // namespace

VideoStream::VideoStream(std::filesystem::path path)
    : thread_([this, path = std::move(path)](std::stop_token stop) { Decode(path, stop); }) {}

std::optional<VideoStream::Item> VideoStream::Take(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) changed_.wait(lock, [this] { return !ready_.empty(); });
    if (ready_.empty()) return std::nullopt;

    Item item = std::move(ready_.front());
    ready_.pop_front();
    changed_.notify_all();
    return item;
}

void VideoStream::Decode(const std::filesystem::path& path, std::stop_token stop) {
    try {
        Mp4Reader reader(path);
        while (!stop.stop_requested()) {
            std::optional<VideoFrame> frame = reader.Next();
            if (!frame) return Put(End{}, stop);
            Put(std::move(*frame), stop);
        }
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program, so it becomes the
        // last item.
        Put(Failure{fmt::format("Cannot play the video \"{}\": {}", path.string(), error.what())}, stop);
    }
}

void VideoStream::Put(Item item, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // False when a stop comes while the queue is full. The item is then dropped, so that the join
    // does not wait for a reader.
    if (!changed_.wait(lock, stop, [this] { return ready_.size() < kFramesAhead; })) return;
    ready_.push_back(std::move(item));
    changed_.notify_all();
}

}  // namespace Engine
