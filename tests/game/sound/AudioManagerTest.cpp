/*
 * Checks how AudioManager picks, mutes, loops and stops sounds. A listener notes the pitch of each
 * playback, and as the sounds differ in pitch, the list tells which entry was played.
 */
#include <set>

#include "engine/media/Audio.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveController.h"
#include "game/sound/AudioManager.h"
#include "support/EngineTest.h"

namespace {

class AudioManagerTest : public Testing::EngineTest {
protected:
    AudioManagerTest() {
        Audio::Played().Add([this](const Playback& playback) { pitches.push_back(playback.pitch); });
    }

    /// Its sounds are told apart by their pitch.
    static AudioManager& AddPlayer() {
        return SceneObject::Create("Audio").AddComponent<AudioManager>([](AudioManager& player) {
            const auto clip = std::make_shared<AudioClip>(1.0f);
            player.sounds = {{.Name = "Click", .Clip = clip, .Pitch = 1},
                             {.Name = "Click", .Clip = clip, .Pitch = 2},
                             {.Name = "Music", .Clip = clip, .Pitch = 3, .Loop = true}};
            player.playOnStart = "Music";
        });
    }

    std::vector<float> pitches;
};

TEST_F(AudioManagerTest, PlaysAVariantOfExactlyThatNameWhileSoundIsOn) {
    AudioManager& player = AddPlayer();
    player.Play("click");
    EXPECT_TRUE(pitches.empty());

    // No frame has run yet, so the start music, pitch 3, is not in the list. Thirty plays give
    // both variants of "Click" room to turn up.
    for (int i = 0; i < 30; ++i) player.Play("Click");
    EXPECT_EQ(std::set(pitches.begin(), pitches.end()), (std::set{1.0f, 2.0f}));

    SaveController::SetSoundState(false);
    player.Play("Click");
    Frames();
    // The sound went off before the first frame, so neither this click nor the start music adds to
    // the thirty.
    EXPECT_EQ(pitches.size(), 30u);
}

TEST_F(AudioManagerTest, ANewPlayerReplacesTheOldOneAndLoopsItsMusicUntilStopped) {
    // Held as a Ref because the second player destroys this one, and the Ref then turns false.
    const Ref<AudioManager> old = AddPlayer();
    Frames();
    AudioManager& player = AddPlayer();
    Seconds(3);
    EXPECT_FALSE(old);
    EXPECT_EQ(&*AudioManager::Manager(), &player);

    const AudioSource& music = *player.sounds[2].Source;
    // Still playing after three seconds, as its entry has Loop set.
    EXPECT_TRUE(music.IsPlaying());
    player.Stop("Music");
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
