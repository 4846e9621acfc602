#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AudioSource.h"
#include "game/Game.h"

/// An entry of the sound list. Entries that share a name are variants of one sound.
struct Sound {
    std::string Name;
    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    /// Made by the `AudioManager`.
    Ref<AudioSource> Source;

    DESCRIBE(Sound, (), Name, Clip, Volume, Pitch, Loop)
};

/// Plays the game's sounds by name. A new one takes the place of the one before, and destroys that one's object.
class AudioManager final : public Component {
public:
    /// The current player; empty before the first is created.
    static Ref<AudioManager> Manager();

    std::vector<Sound> sounds;
    std::string playOnStart;

    /// Plays one of the name's variants at random. Does nothing for an unknown name, or while sound is switched off.
    void Play(std::string_view name);
    void Stop(std::string_view name);

    void OnCreate() override;
    void OnStart() override { Play(playOnStart); }

private:
    DESCRIBE(AudioManager, (Component), sounds, playOnStart)
};
