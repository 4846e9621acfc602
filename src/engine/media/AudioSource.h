#pragma once

#include <memory>

#include "engine/media/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips, the same wherever its object stands and whatever the time scale. A sound keeps the settings that it was
/// started with. A source that is not running plays nothing, and one that stops running falls silent.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// How many times as fast, and so as high: from 0.1 to 3.
    float pitch = 1;
    bool loop = false;

    /// Starts `clip` from its beginning, in place of what the last `Play` started.
    void Play();

    /// Plays a clip once, over whatever is sounding.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);

    /// Silences the one-shots too.
    void Stop();

    /// Goes by the engine's clock, not by the device.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    /// Sounds that are stopped together.
    struct Voice {
        /// In unscaled time.
        double endsAt = 0;
    };

    void Sound(Voice& voice, std::shared_ptr<const AudioClip> sound, float level, bool loops) const;
    static void Silence(Voice& voice);

    Voice main_;
    Voice oneShots_;

    DESCRIBE(AudioSource, (Component), clip, volume, pitch, loop)
};

}  // namespace Engine
