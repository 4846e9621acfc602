/*
 * Writes small films with Mp4Writer, plays them through a VideoPlayer while frames run, and checks
 * the sequence of events and the picture in the player's texture. Each film carries its picture
 * number as a shade of grey, so the pixels alone tell which picture is showing. Other tests feed
 * the player unusable addresses and cut or damaged files, which must still bring playback to an
 * end.
 */
#include <random>

#include <link.h>
#include <sys/stat.h>

#include "base/io/Files.h"
#include "engine/media/Mp4Writer.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

// Walks the shared objects loaded in this process and looks for the codec library by path. The
// callback returns 0 to keep the walk going, and hands its result back through the pointer.
bool VideoLibrariesInMemory() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (std::string_view(library->dlpi_name).find("/libavcodec.so") != std::string_view::npos)
                *static_cast<bool*>(found) = true;
            return 0;
        },
        &found);
    return found;
}

class VideoThreadTest : public Testing::EngineTest {
protected:
    // The fixture's handlers are added first, so a handler added later by a test finds the event
    // already recorded in the tests below.
    VideoThreadTest() {
        player.PrepareCompleted.Add([this] { events.push_back("prepared"); });
        player.EndReached.Add([this] { events.push_back("end"); });
        player.ErrorReceived.Add([this](const std::string&) { events.push_back("error"); });
    }

    /// Ten pictures a second. The top half is red; the grey of the bottom half counts the pictures in tenths.
    std::string Film(const std::string& name, int pictures, int width = 50) const {
        Mp4Writer writer(dataFolder / name, width, 32, 10);
        for (int i = 0; i < pictures; ++i) {
            // Picture 3, for example, is grey 0.3. The red pasted over the top 16 rows leaves the
            // lower rows to carry the number.
            Bitmap picture(width, 32, {i / 10.0f, i / 10.0f, i / 10.0f});
            picture.Paste(Bitmap(width, 16, Color::Hex(0xFF0000)), 0, 0);
            writer.Add(picture);
        }
        writer.Finish();
        return dataFolder / name;
    }

    // Row 28 lies in the grey half; rounding absorbs the small colour errors of lossy video, so
    // 0.29 still reads as 3.
    int PictureShown() const { return std::lround(player.GetTexture()->Pixels().At(8, 28).g * 10); }

    void Play(const std::string& path) {
        // Cleared before starting, so the list describes this playback alone.
        events.clear();
        player.SetUrl(path);
        player.Play();
    }

    void PlayThrough(const std::string& path) {
        Play(path);
        EXPECT_TRUE(RunUntil([this] { return !player.IsPlaying(); }, 120));
    }

    std::string FileOf(const std::string& name, std::string_view bytes) const {
        WriteResource(name, bytes);
        return resourceFolder / name;
    }

    VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoThreadTest, ShowsEveryPictureOnTimeWhateverTheTimeScaleOrAPause) {
    Time::SetScale(0);
    Play(Film("a.mp4", 10));
    // Nothing is announced from inside Play; the event comes with a later frame.
    EXPECT_THAT(events, ElementsAre());
    Frames();
    ASSERT_THAT(events, ElementsAre("prepared"));
    const Color corner = player.GetTexture()->Pixels().At(49, 0);
    EXPECT_EQ(player.GetTexture()->Size(), Vec2(50, 32));
    EXPECT_TRUE(corner.r > 0.95f && corner.g < 0.05f && corner.b < 0.05f && corner.a == 1);

    Application::SetPaused(Application::PauseReason::Covered, true);
    Seconds(5);
    Application::SetPaused(Application::PauseReason::Covered, false);
    // A picture lasts 0.1 s, which is six frames. Starting three frames in puts each check in the
    // middle of a picture, away from the moment of change.
    Frames(3);
    for (int picture = 0; picture < 10; ++picture) {
        EXPECT_EQ(PictureShown(), picture);
        EXPECT_TRUE(player.IsPlaying());
        // Play on a running video must not send it back to the start, or the next picture number
        // would be wrong.
        player.Play();
        Frames(6);
    }
    EXPECT_THAT(events, ElementsAre("prepared", "end"));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoThreadTest, TheEndHandlerMayStartAnotherVideoInTheSameTexture) {
    const std::string wide = Film("wide.mp4", 1, 64);
    // Each end starts the wide film, and its own end starts it once more, which gives the
    // alternating five events. The texture fetched before the switch must be the one that grows to
    // width 64.
    player.EndReached.Add([&] {
        player.SetUrl(wide);
        player.Play();
    });
    Play(Film("a.mp4", 2));
    Frames();
    const std::shared_ptr<Texture> texture = player.GetTexture();
    ASSERT_TRUE(RunUntil([this] { return events.size() == 5; }));
    EXPECT_THAT(events, ElementsAre("prepared", "end", "prepared", "end", "prepared"));
    EXPECT_EQ(texture->Width(), 64);
}

TEST_F(VideoThreadTest, DeactivatingStopsItWithoutAnEventAndPlayStartsOver) {
    Play(Film("a.mp4", 10));
    Seconds(0.5);
    player.Owner().SetActive(false);
    player.Owner().SetActive(true);
    // Long enough for the rest of the one-second film, so an end event would have shown up had
    // playback gone on.
    Seconds(1);
    EXPECT_THAT(events, ElementsAre("prepared"));
    player.Play();
    Frames();
    EXPECT_EQ(PictureShown(), 0);
}

TEST_F(VideoThreadTest, TheLibrariesAreOpenedByTheFirstVideoMade) {
    // In a process of its own, where no other test has made a video yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code tells the failures apart: 1 means the library was loaded too early, 2 that
    // making a film did not load it, and 0 that it came at the right time.
    EXPECT_EXIT(
        {
            const bool before = VideoLibrariesInMemory();
            Film("a.mp4", 1);
            std::exit(before ? 1 : VideoLibrariesInMemory() ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(VideoThreadTest, WhatIsNoLocalMp4OfASaneSizeGivesOneError) {
    const std::string film = Film("a.mp4", 3);
    const std::string pipe = dataFolder / "pipe.mp4";
    // Nobody writes to this pipe, so a plain blocking open of it would never return.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = dataFolder / "huge.mp4";
    // A valid film, written without complaint, whose dimensions alone make the player turn it
    // down.
    Mp4Writer writer(huge, 4096, 2400, 1);
    writer.Add(Bitmap(4096, 2400));
    writer.Finish();

    // The concat address and the list file both point to a good film, so an error there shows that
    // the indirection itself is refused.
    for (const std::string& path : {std::string(), film + ".missing", dataFolder.Path().string(), pipe,
                                    "concat:" + film, std::string("http://127.0.0.1:1/a.mp4"), FileOf("empty.mp4", ""),
                                    huge, FileOf("list.mp4", "ffconcat version 1.0\nfile '" + film + "'\n")}) {
        PlayThrough(path);
        EXPECT_THAT(events, ElementsAre("error")) << path;
    }
}

TEST_F(VideoThreadTest, AFileCutShortEndsInAnErrorAndADamagedOneEndsSomehow) {
    const std::string whole = ReadFile(Film("a.mp4", 3)).value();
    // Goes from one byte short of the whole down to a few bytes, seven at a time. A cut film may
    // still show pictures first, so just the last event is checked.
    for (std::size_t size = whole.size() - 1; size > 7; size -= 7) {
        PlayThrough(FileOf("cut.mp4", whole.substr(0, size)));
        ASSERT_EQ(events.back(), "error") << size << " of " << whole.size() << " bytes";
    }

    // The fixed seed gives the same damage on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        std::string damaged = whole;
        for (int i = 0; i < 4; ++i) damaged[random() % damaged.size()] = static_cast<char>(random());
        PlayThrough(FileOf("damaged.mp4", damaged));
        ASSERT_THAT(events.back(), testing::AnyOf("end", "error"));
    }
}

TEST_F(VideoThreadTest, TheWriterRepeatsItselfAndRefusesWhatItCannotWrite) {
    EXPECT_EQ(ReadFile(Film("a.mp4", 5)).value(), ReadFile(Film("b.mp4", 5)));
    // In turn: an odd width, a folder that does not exist, and a picture of another size than the
    // film's.
    EXPECT_THROW(Mp4Writer(dataFolder / "odd.mp4", 33, 32, 10), ArgumentError);
    EXPECT_THROW(Mp4Writer(dataFolder / "no/folder.mp4", 32, 32, 10), IoError);
    EXPECT_THROW(Mp4Writer(dataFolder / "c.mp4", 32, 32, 10).Add(Bitmap(16, 16)), ArgumentError);
}

}  // namespace
