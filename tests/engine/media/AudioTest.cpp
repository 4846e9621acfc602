/*
 * Checks sounds on two levels. AudioTest looks at what sources report and how long they play, by
 * running frames and collecting each reported Playback. AudioThreadTest makes the device write its
 * mix into a named pipe and reads the samples back, so a test can tell from the summed level which
 * clips are sounding. Clips of a constant level make that sum easy to predict: volume times level,
 * added up over the sounds in the mix.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/media/Audio.h"
#include "engine/media/AudioSource.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// A clip that holds one level, so that a mix of such clips shows which of them are in it.
std::shared_ptr<AudioClip> Level(float level, double seconds) {
    return std::make_shared<AudioClip>(seconds, [level](std::span<float> all) { std::ranges::fill(all, level); });
}

class AudioTest : public Testing::EngineTest {
protected:
    // Records each reported playback, in order, for the tests to compare.
    AudioTest() {
        Audio::Played().Add([this](const Playback& playback) { played.push_back(playback); });
    }
    // The variable belongs to the whole process, so a test that chose another driver must not
    // leave it to the next one.
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetPaused(bool paused) {
        Application::SetPaused(Application::PauseReason::Covered, paused);
        Frames();
    }

    AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    std::vector<Playback> played;
};

TEST_F(AudioTest, PitchChangesTheFrequencyAndKeepsALoopSeamless) {
    const auto wave = [](double turns) { return std::cos(2 * std::numbers::pi * turns); };
    const AudioClip clip(0.1, [&](std::span<float> all) {
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = wave(10.0 * i / all.size());
    });
    for (const auto& [pitch, count] : {std::pair(0.5f, 8820u), std::pair(1.5f, 2940u)}) {
        // The clip of 0.1 s has 4410 samples. Pitch 0.5 stretches them to 4410 / 0.5 = 8820 and
        // pitch 1.5 shrinks them to 2940. Either way exactly ten turns of the wave fit, so the
        // last sample leads smoothly into the first.
        const std::vector<float> samples = clip.Render(pitch);
        ASSERT_EQ(samples.size(), count);
        for (std::size_t i = 0; i < count; ++i) ASSERT_NEAR(samples[i], wave(10.0 * i / count), 1e-3) << i;
    }
}

TEST_F(AudioTest, ASoundLastsItsPitchedLengthOfUnscaledTimeAndWaitsOutAPause) {
    // A scale of 0 stops scaled time, so the sound can only end if it is timed by unscaled time.
    Time::SetScale(0);
    source.clip = Level(0.1f, 1);
    source.pitch = 2;
    source.Play();
    Seconds(0.4);
    SetPaused(true);
    Seconds(2);
    SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    // One second at pitch 2 lasts 0.5 s. The source has played 0.4 s, the two paused seconds do
    // not count, and 0.15 s more takes it to 0.55 s, past the end.
    Seconds(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ReportsWhatIsPlayedWithSettingsBroughtIntoRange) {
    source.Play();
    EXPECT_THAT(played, testing::IsEmpty()) << "it has no clip";

    source.clip = Level(0.1f, 0.1);
    source.loop = true;
    source.volume = 4;
    source.pitch = 0;
    source.Play();
    source.pitch = NAN;
    source.PlayOneShot(source.clip, 0.125f);
    // The loop's volume 4 is cut to 1 and its pitch 0 raised to 0.1. The shot's volume is
    // multiplied before it is limited, 4 * 0.125 = 0.5, and its NaN pitch becomes 1.
    EXPECT_THAT(played, testing::ElementsAre(testing::FieldsAre(source.clip, 1, 0.1f, true),
                                             testing::FieldsAre(source.clip, 0.5f, 1, false)));
    Seconds(3);
    EXPECT_TRUE(source.IsPlaying());

    source.Owner().SetActive(false);
    // On an inactive object Play neither starts nor reports anything, so the count stays at two.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(AudioTest, WithoutADeviceWarnsOnceAndPlaysOn) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<Log::Level> lines;
    const Log::Redirect redirect([&](const Log::Entry& entry) { lines.push_back(entry.level); });
    Audio::OpenDevice();
    source.PlayOneShot(Level(0.1f, 1));
    SetPaused(true);
    EXPECT_TRUE(source.IsPlaying());
    // The failed opening gives the one warning; playing and pausing afterwards add none.
    EXPECT_THAT(lines, testing::ElementsAre(Log::Level::Warning));
}

/// The device writes to a pipe, so the mixer gets only as far ahead as the test has listened.
class AudioThreadTest : public AudioTest {
protected:
    void SetUp() override {
        const std::string path = dataFolder / "mix";
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        // Without O_NONBLOCK this open would wait for a writer, which only comes when this same
        // thread opens the device below.
        const int pipe = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        Audio::OpenDevice();
        // Back to blocking reads, so that the listening functions wait for the mixer instead of
        // finding the pipe empty.
        fcntl(pipe, F_SETFL, 0);
        mix_ = fdopen(pipe, "rb");
    }

    void TearDown() override {
        // The audio side may be stuck writing to a full pipe while it shuts down. Reading on
        // another thread lets it finish, and the end of file comes once the writing end is closed.
        std::thread drain([this] {
            while (std::fgetc(mix_) != EOF) continue;
        });
        AudioTest::TearDown();
        drain.join();
        std::fclose(mix_);
    }

    /// Whether the mix holds the level for a quarter of a second, within the next two seconds. The device takes 16-bit
    /// samples.
    bool Hears(float level) {
        int held = 0;
        std::int16_t sample = 0;
        for (int i = 0; i < 2 * AudioClip::kSampleRate && std::fread(&sample, sizeof sample, 1, mix_) == 1; ++i) {
            // One sample off the level starts the count again, so the level must hold without a
            // gap.
            held = std::abs(sample / 32767.0f - level) < 1e-3f ? held + 1 : 0;
            if (held == AudioClip::kSampleRate / 4) return true;
        }
        return false;
    }

    /// The next samples of the mix, as many as it gives up to `count`.
    std::vector<std::int16_t> Listen(std::size_t count) {
        std::vector<std::int16_t> samples(count);
        // A short read at the end of the stream shrinks the result, so callers check its size.
        samples.resize(std::fread(samples.data(), sizeof(std::int16_t), count, mix_));
        return samples;
    }

private:
    std::FILE* mix_ = nullptr;
};

TEST_F(AudioThreadTest, TheDeviceGetsLoopsAndOverlappingShotsAndFallsSilentWithTheApp) {
    source.clip = Level(0.2f, 0.01);
    source.volume = 0.5f;
    source.loop = true;
    source.Play();
    source.Play();
    // One loop gives 0.2 * 0.5 = 0.1; two at once would give 0.2.
    EXPECT_TRUE(Hears(0.1f)) << "a second Play replaces the first";

    const auto shot = Level(0.3f, 20);
    source.PlayOneShot(shot);
    source.PlayOneShot(shot, 0.5f);
    // The loop's 0.1, plus 0.3 * 0.5 = 0.15 for the first shot and 0.3 * 0.5 * 0.5 = 0.075 for the
    // second.
    EXPECT_TRUE(Hears(0.325f));

    SetPaused(true);
    source.PlayOneShot(shot);
    EXPECT_TRUE(Hears(0));
    SetPaused(false);
    // The shot requested during the pause joins in after it: 0.325 + 0.15.
    EXPECT_TRUE(Hears(0.475f));

    Destroy(source.Owner());
    Frames();
    // The shots last 20 s, so this silence comes from destroying their source.
    EXPECT_TRUE(Hears(0));
}

TEST_F(AudioThreadTest, ALoopIsHeardEvenWhenShotsFillEveryChannel) {
    const auto silence = Level(0, 20);
    // The shots are silent but long, so they keep their channels busy without changing the level
    // that is listened for.
    for (int i = 0; i < 100; ++i) source.PlayOneShot(silence);
    source.clip = Level(0.2f, 0.01);
    source.loop = true;
    source.Play();
    EXPECT_TRUE(Hears(0.2f));
}

TEST_F(AudioThreadTest, ALongLoopGoesRoundSampleForSample) {
    // A saw of 100 steps, which the clip's length holds a whole number of times: a sample lost, repeated or changed
    // anywhere, the loop's seam included, breaks it.
    constexpr int kSteps = 100;
    const auto step = [](std::size_t i) { return static_cast<float>(i % kSteps) / (2 * kSteps); };
    source.clip = std::make_shared<AudioClip>(11, [&](std::span<float> all) {
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = step(i);
    });
    source.loop = true;
    source.Play();

    // Twelve seconds of listening take in the seam of the eleven-second clip.
    const std::vector<std::int16_t> mix = Listen(12 * AudioClip::kSampleRate);
    ASSERT_EQ(mix.size(), 12 * AudioClip::kSampleRate);
    // Skips the silence before the loop starts. Step 0 is silent too, so the first sample found is
    // step 1, and the comparison below starts at i = 1.
    const auto first = std::ranges::find_if(mix, [](std::int16_t sample) { return sample != 0; });
    ASSERT_LT(std::distance(first, mix.end()), 12 * AudioClip::kSampleRate);
    // More than the clip's length must follow, or the seam would not be compared.
    ASSERT_GT(std::distance(first, mix.end()), 11 * AudioClip::kSampleRate);
    for (std::size_t i = 1; first + i - 1 != mix.end(); ++i) {
        ASSERT_EQ(first[i - 1], std::lround(step(i) * 32767)) << i;
    }
}

TEST_F(AudioThreadTest, LongLoopsGoRoundAndAreHeardTogether) {
    source.clip = Level(0.2f, 11);
    source.loop = true;
    source.Play();
    // Each hearing takes a quarter of a second of the mix: past the end of the clip, and back.
    for (int quarter = 0; quarter < 50; ++quarter) ASSERT_TRUE(Hears(0.2f)) << quarter;

    AudioSource& other = SceneObject::Create("Other").AddComponent<AudioSource>();
    other.clip = Level(0.1f, 11);
    other.loop = true;
    other.Play();
    EXPECT_TRUE(Hears(0.3f));
    SetPaused(true);
    EXPECT_TRUE(Hears(0));
    SetPaused(false);
    EXPECT_TRUE(Hears(0.3f));

    // As when a new scene starts the music that the old one is about to stop.
    AudioSource& next = SceneObject::Create("Next").AddComponent<AudioSource>();
    // The same clip now sounds twice, and stopping the old source must not silence the new one.
    // What remains is 0.2 * 0.5 = 0.1 plus 0.1 from the other source.
    next.clip = source.clip;
    next.volume = 0.5f;
    next.loop = true;
    next.Play();
    source.Stop();
    EXPECT_TRUE(Hears(0.2f));
    next.Stop();
    EXPECT_TRUE(Hears(0.1f));
}

}  // namespace
