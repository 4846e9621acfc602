/*
 * Gives each entry of the list its own audio source, which Play and Stop then look up by name.
 * OnCreate must run first, because it fills in the sources and makes this manager the current one
 * in the run's state.
 */
#include "game/sound/AudioManager.h"

#include "engine/runtime/RunState.h"
#include "game/helpers/EnumerableExtensions.h"
#include "game/save/SaveController.h"

namespace {

struct CurrentAudioManager {
    Ref<AudioManager> manager;
};

}  // namespace

Ref<AudioManager> AudioManager::Manager() {
    return RunState<CurrentAudioManager>().manager;
}

void AudioManager::OnCreate() {
    for (Sound& sound : sounds) {
        auto& source = Owner().AddComponent<AudioSource>();
        source.clip = sound.Clip;
        source.volume = sound.Volume;
        source.pitch = sound.Pitch;
        source.loop = sound.Loop;
        sound.Source = source;
    }
    Ref<AudioManager>& current = RunState<CurrentAudioManager>().manager;
    if (current) Destroy(current->Owner());
    current = this;
}

void AudioManager::Play(std::string_view name) {
    if (!SaveController::GetSoundState()) return;
    // The pointers go into `sounds`, which must not change during the call.
    std::vector<const Sound*> variants;
    for (const Sound& sound : sounds) {
        if (sound.Name == name) variants.push_back(&sound);
    }
    if (variants.empty()) return;

    const Sound& sound = *EnumerableExtensions::GetRandomElement(variants);
    if (sound.Loop) {
        sound.Source->Play();
    } else {
        sound.Source->PlayOneShot(sound.Clip);
    }
}

// Stops all variants of the name, since nothing records which one Play picked. It works with sound
// switched off too.
void AudioManager::Stop(std::string_view name) {
    for (const Sound& sound : sounds) {
        if (sound.Name == name) sound.Source->Stop();
    }
}
