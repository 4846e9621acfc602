#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/media/Playback.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

/// The sound device, open while this lives. Mixing runs on the device's own thread; call from the main one. A long
/// loop, such as the music, is streamed from a file of its own rather than kept in memory.
class Speaker {
public:
    /// Throws `IoError` when there is no device to open.
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// `owner` stands for the sound in later calls; several sounds may share one. When every channel is busy, the
    /// sound is dropped, unless it loops: that takes the place of one that does not.
    void Play(const void* owner, const Playback& playback);
    void Stop(const void* owner);

    /// Holds every sound where it is, those started meanwhile too.
    void SetPaused(bool paused);

private:
    /// A clip at one pitch, as the mixer reads it: in memory, or streamed. It is made at the first play and kept.
    struct Recording {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
        std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> stream{nullptr, nullptr};
    };
    struct Channel {
        const void* owner = nullptr;
        bool loops = false;
    };

    const Recording& RecordingFor(const Playback& playback, bool streamed);
    void Stream(const void* owner, const Playback& playback, _Mix_Music* stream);
    int ChannelFor(const Playback& playback) const;

    std::map<std::tuple<std::shared_ptr<const AudioClip>, float, bool>, Recording> recordings_;
    std::vector<Channel> channels_;
    const void* streamOwner_ = nullptr;
    /// The clip and pitch of the stream.
    std::pair<const AudioClip*, float> streamed_;
    bool paused_ = false;
};

}  // namespace Engine
