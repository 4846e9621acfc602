#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/media/Playback.h"

struct Mix_Chunk;

namespace Engine {

/// The sound device, open while this lives. Mixing runs on the device's own thread; call from the main one.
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
    /// A clip at one pitch, as the mixer reads it. It is made at the first play and kept.
    struct Recording {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    };
    struct Channel {
        const void* owner = nullptr;
        bool loops = false;
    };

    Mix_Chunk* ChunkFor(const Playback& playback);
    int ChannelFor(const Playback& playback) const;

    std::map<std::pair<std::shared_ptr<const AudioClip>, float>, Recording> recordings_;
    std::vector<Channel> channels_;
    bool paused_ = false;
};

}  // namespace Engine
