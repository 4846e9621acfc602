/*
 * Declares an interface for playing clips once or in a loop and for muting them, where each
 * request names its channel except the one that mutes both. A loop is stopped by naming its clip
 * and channel, so keep both after starting one.
 */
#pragma once

#include <memory>

#include "core/modules/IModule.h"

namespace Engine {
class AudioClip;
}

namespace VantorFramework::Core {

enum class SoundType { SFX, Music };
DESCRIBE_ENUM(SoundType, SFX, Music)

/// Sound on two channels. Optional: callers check that the app has one.
class ISoundManager : public virtual IModule {
public:
    virtual void PlayOnce(const std::shared_ptr<AudioClip>& clip, SoundType type, float volumeScale = 1.0f) = 0;
    virtual void PlayLoop(const std::shared_ptr<AudioClip>& clip, SoundType type, float volumeScale = 1.0f) = 0;
    virtual void StopLoop(const std::shared_ptr<AudioClip>& clip, SoundType type) = 0;
    virtual void SetMuted(bool muted, SoundType type) = 0;
    virtual void SetMutedAll(bool muted) = 0;
    virtual bool IsMuted(SoundType type) const = 0;

    DESCRIBE(ISoundManager, (IModule))
};

}  // namespace VantorFramework::Core
