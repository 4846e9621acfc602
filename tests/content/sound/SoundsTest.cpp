/*
 * Measures the rendered samples of the game's sounds for length, loudness and clicks. The fixture
 * registers the sounds before each test, Samples renders one by name, and Peak and Mean reduce it
 * to figures that the tests hold against limits.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/sound/Sounds.h"
#include "engine/assets/Resources.h"
#include "engine/media/AudioClip.h"
#include "support/EngineTest.h"

namespace {

class SoundsTest : public Testing::EngineTest {
protected:
    SoundsTest() { Content::AddSounds(); }

    static std::vector<float> Samples(const std::string& name) {
        const auto clip = Engine::Resources::Load<Engine::AudioClip>("Sounds/" + name);
        // Stops the test with the name; going on would use a null clip.
        if (!clip) throw std::runtime_error("No sound " + name);
        return clip->Render();
    }

    static float Peak(std::span<const float> samples) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The wave swings both ways, so the deepest negative sample counts by its size. The span
        // must not be empty.
        return std::max(-lowest, highest);
    }

    static double Mean(std::span<const float> samples) {
        // Starting from 0.0 makes the sum a double; an integer 0 would cut off every fraction.
        return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    }
};

TEST_F(SoundsTest, EffectsAreShortAndSoftAndBeginAndEndInSilence) {
    for (const char* name : {"collect_block", "collect_coin", "Click", "level_start", "level_complete"}) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = Samples(name);
        EXPECT_LT(samples.size(), 2u * Engine::AudioClip::kSampleRate);
        EXPECT_GT(Peak(samples), 0.1f);
        EXPECT_LT(Peak(samples), 0.5f);
        EXPECT_NEAR(Mean(samples), 0, 1e-4);
        // A sound that starts or stops far from zero is heard as a click.
        EXPECT_LT(Peak(std::span(samples).first(3)), 1e-3f);
        EXPECT_LT(Peak(std::span(samples).last(3)), 1e-3f);
    }
}

TEST_F(SoundsTest, TheMusicIsQuietAndHasNoClickAnywhereNorAGapAtItsSeam) {
    std::vector<float> samples = Samples("Menu Background");
    EXPECT_LT(Peak(samples), 0.2f);
    EXPECT_NEAR(Mean(samples), 0, 1e-4);

    const std::size_t seam = samples.size() / 2;
    // Moves the second half to the front, so the old last sample and the old first one meet at
    // index seam, as they do when the music loops.
    std::ranges::rotate(samples, samples.end() - seam);
    // The 200 samples just before the loop point must still be audible.
    EXPECT_GT(Peak(std::span(samples).subspan(seam - 200, 200)), 0.005f);

    // A click is a corner in the wave: a sample far from the line through its neighbours.
    float sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // Zero on a straight line; for 0, 0.1, 0 it is 0.2.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    EXPECT_LT(sharpest, 0.005f);
    // The joint has to continue the line of the two samples before it, ten times closer than the
    // limit above.
    EXPECT_NEAR(samples[seam], 2 * samples[seam - 1] - samples[seam - 2], 5e-4f);
}

}  // namespace
