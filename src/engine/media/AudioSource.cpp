/*
 * Starts and stops sounds in two groups, one for `Play` and one for one-shots, which the speaker
 * tells apart by the address of their `Voice`. Each start notes when its group will end before it
 * turns to the speaker, so `IsPlaying` needs no device.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/media/AudioState.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"

namespace Engine {

void AudioSource::Play() {
    // Also resets the end time, which `Sound` only moves later. A null clip therefore just stops
    // the old sound.
    Silence(main_);
    Sound(main_, clip, volume, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    Sound(oneShots_, std::move(shot), volume * volumeScale, false);
}

void AudioSource::Stop() {
    Silence(main_);
    Silence(oneShots_);
}

bool AudioSource::IsPlaying() const {
    return Time::Unscaled() < std::max(main_.endsAt, oneShots_.endsAt);
}

void AudioSource::Sound(Voice& voice, std::shared_ptr<const AudioClip> sound, float level, bool loops) const {
    if (!sound || !IsRunning()) return;
    const Playback playback{std::move(sound), std::isnan(level) ? 0 : std::clamp(level, 0.0f, 1.0f),
                            std::isnan(pitch) ? 1 : std::clamp(pitch, 0.1f, 3.0f), loops};
    const double seconds = loops ? std::numeric_limits<double>::infinity() : playback.clip->Seconds() / playback.pitch;
    // Overlapping one-shots end with the longest. A 2 s clip at pitch 0.5 adds 4 s.
    voice.endsAt = std::max(voice.endsAt, Time::Unscaled() + seconds);

    auto& audio = RunState<AudioState>();
    if (audio.speaker) audio.speaker->Play(&voice, playback);
    audio.played.Raise(playback);
}

void AudioSource::Silence(Voice& voice) {
    voice = {};
    if (auto* audio = FindRunState<AudioState>(); audio && audio->speaker) audio->speaker->Stop(&voice);
}

}  // namespace Engine
