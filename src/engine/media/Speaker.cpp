#include "engine/media/Speaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/errors/Error.h"

namespace Engine {

namespace {

constexpr int kChannels = 32;
/// 23 ms: short enough to feel immediate, long enough not to run dry while a software renderer has every core.
constexpr int kBufferSamples = 1024;
constexpr int kNoChannel = -1;
constexpr float kLoudest = 32767;

}  // namespace

Speaker::Speaker() : channels_(kChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw IoError(SDL_GetError());

    // No change of format is allowed: clips are mixed as they are, and only the mix is converted for the device. They
    // are kept in 16 bits, which is half the memory of floats and finer than the ear can tell.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw IoError(reason);
    }
    Mix_AllocateChannels(kChannels);
}

Speaker::~Speaker() {
    recordings_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(const void* owner, const Playback& playback) {
    const int channel = ChannelFor(playback);
    if (channel == kNoChannel) return;

    Mix_Chunk* chunk = ChunkFor(playback);
    channels_[channel] = {owner, playback.loop};
    Mix_Volume(channel, std::lround(playback.volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0);
    if (paused_) Mix_Pause(channel);
}

void Speaker::Stop(const void* owner) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels_[channel].owner != owner) continue;
        Mix_HaltChannel(channel);
        channels_[channel] = {};
    }
}

void Speaker::SetPaused(bool paused) {
    paused_ = paused;
    (paused ? Mix_Pause : Mix_Resume)(-1);
}

Mix_Chunk* Speaker::ChunkFor(const Playback& playback) {
    const auto key = std::pair(playback.clip, playback.pitch);
    auto found = recordings_.find(key);
    if (found == recordings_.end()) {
        const std::vector<float> rendered = playback.clip->Render(playback.pitch);
        std::vector<std::int16_t> samples(rendered.size());
        std::ranges::transform(rendered, samples.begin(), [](float sample) {
            return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kLoudest));
        });
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), samples.size() * sizeof(std::int16_t));
        found = recordings_.emplace(key, Recording{std::move(samples), {chunk, Mix_FreeChunk}}).first;
    }
    return found->second.chunk.get();
}

int Speaker::ChannelFor(const Playback& playback) const {
    int replaceable = kNoChannel;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
        if (playback.loop && !channels_[channel].loops) replaceable = channel;
    }
    return replaceable;
}

}  // namespace Engine
