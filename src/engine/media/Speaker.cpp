#include "engine/media/Speaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <tuple>
#include <utility>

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
/// A longer loop, such as the music, is streamed from a file: it would hold megabytes of samples for the whole run.
constexpr double kLongestLoopInMemorySeconds = 10;

/// Turns the samples into those that the device takes, written over the first half of the same bytes: a long clip
/// never needs two copies at once.
std::span<const std::byte> Quantize(std::vector<float>& samples) {
    auto* bytes = reinterpret_cast<std::byte*>(samples.data());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kLoudest));
        std::memcpy(bytes + i * sizeof value, &value, sizeof value);
    }
    return {bytes, samples.size() * sizeof(std::int16_t)};
}

template <class Value>
void Put(std::string& bytes, Value value) {
    std::array<char, sizeof(Value)> little{};
    for (std::size_t i = 0; i < sizeof(Value); ++i) little[i] = static_cast<char>(value >> (8 * i) & 0xFF);
    bytes.append(little.data(), little.size());
}

/// A mono 16-bit WAVE file in the form the device plays, so that the mixer streams it without a conversion.
std::string WaveHeader(std::size_t sampleCount) {
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kBytesPerSample = sizeof(std::int16_t);
    const auto dataBytes = static_cast<std::uint32_t>(sampleCount * kBytesPerSample);
    std::string bytes = "RIFF";
    Put(bytes, std::uint32_t{36} + dataBytes);
    bytes += "WAVEfmt ";
    Put(bytes, std::uint32_t{16});
    Put(bytes, kPcm);
    Put(bytes, std::uint16_t{1});
    Put(bytes, std::uint32_t{AudioClip::kSampleRate});
    Put(bytes, std::uint32_t{AudioClip::kSampleRate * kBytesPerSample});
    Put(bytes, kBytesPerSample);
    Put(bytes, std::uint16_t{8 * kBytesPerSample});
    bytes += "data";
    Put(bytes, dataBytes);
    return bytes;
}

/// The samples in a file that is gone once the stream is freed, or none when no such file can be written.
Mix_Music* StreamOf(std::span<const std::byte> samples) {
    std::FILE* file = std::tmpfile();
    if (!file) return nullptr;
    const std::string header = WaveHeader(samples.size() / sizeof(std::int16_t));
    const bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                         std::fwrite(samples.data(), 1, samples.size(), file) == samples.size() &&
                         std::fflush(file) == 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (!written) {
        std::fclose(file);
        return nullptr;
    }
    return Mix_LoadMUS_RW(SDL_RWFromFP(file, SDL_TRUE), 1);
}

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
    Mix_HaltMusic();
    recordings_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(const void* owner, const Playback& playback) {
    // The mixer has one stream. A new scene starts the music before the old scene stops it, so a play of the clip that
    // streams takes the stream over; a long loop that finds it taken by another is kept in memory like any other clip.
    const std::pair streamed(playback.clip.get(), playback.pitch);
    if (playback.loop && playback.clip->Seconds() > kLongestLoopInMemorySeconds &&
        (!Mix_PlayingMusic() || streamed == streamed_)) {
        if (_Mix_Music* stream = RecordingFor(playback, true).stream.get()) {
            streamed_ = streamed;
            return Stream(owner, playback, stream);
        }
    }
    const int channel = ChannelFor(playback);
    if (channel == kNoChannel) return;

    Mix_Chunk* chunk = RecordingFor(playback, false).chunk.get();
    channels_[channel] = {owner, playback.loop};
    Mix_Volume(channel, std::lround(playback.volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0);
    if (paused_) Mix_Pause(channel);
}

void Speaker::Stream(const void* owner, const Playback& playback, _Mix_Music* stream) {
    streamOwner_ = owner;
    Mix_VolumeMusic(std::lround(playback.volume * MIX_MAX_VOLUME));
    Mix_PlayMusic(stream, -1);
    if (paused_) Mix_PauseMusic();
}

void Speaker::Stop(const void* owner) {
    if (streamOwner_ == owner && owner) {
        Mix_HaltMusic();
        streamOwner_ = nullptr;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels_[channel].owner != owner) continue;
        Mix_HaltChannel(channel);
        channels_[channel] = {};
    }
}

void Speaker::SetPaused(bool paused) {
    paused_ = paused;
    (paused ? Mix_Pause : Mix_Resume)(-1);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

const Speaker::Recording& Speaker::RecordingFor(const Playback& playback, bool streamed) {
    const auto key = std::tuple(playback.clip, playback.pitch, streamed);
    auto found = recordings_.find(key);
    if (found != recordings_.end()) return found->second;

    std::vector<float> rendered = playback.clip->Render(playback.pitch);
    const std::span<const std::byte> samples = Quantize(rendered);
    Recording recording;
    if (streamed) recording.stream = {StreamOf(samples), Mix_FreeMusic};
    if (!recording.stream) {
        recording.samples.resize(samples.size() / sizeof(std::int16_t));
        std::memcpy(recording.samples.data(), samples.data(), samples.size());
        recording.chunk = {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(recording.samples.data()),
                                             recording.samples.size() * sizeof(std::int16_t)),
                           Mix_FreeChunk};
    }
    return recordings_.emplace(key, std::move(recording)).first->second;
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
