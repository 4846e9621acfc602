/*
 * Runs the cross promotion block against the sandbox web, from the reply that lists the adverts to
 * the video on screen. The block fetches that list, then logos and videos, keeps the videos on
 * disk under the data folder and shows one advert at a time. A test sets up the traffic or the
 * files first, creates the block and lets time pass. It then reads the title on show, the stored
 * videos, the calls made and the errors logged.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "content/monetization/CrossPromotionTemplate.h"
#include "engine/canvas/Canvas.h"
#include "monetization/crosspromo/api/ApiConfig.h"
#include "sandbox/promotion/Trailers.h"
#include "support/SdkTest.h"

namespace Plugins::RecommendedGamesBlock::Scripts {
namespace {

namespace fs = std::filesystem;
using Sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::User;

constexpr char kGames[] = "/promotion/api/v1/games/com.morvane.runner";

/// The shipped block against the sandbox. Its cache works on the thread pool, and its videos on threads of their own.
class CrossPromotionThreadTest : public Testing::SdkTest {
protected:
    // Only creates the block, for tests that act while it is still loading; Start also gives it
    // 1.5 seconds, enough for the sandbox's adverts to load.
    void Create() {
        using namespace Content::Style;
        block = Content::AddCrossPromotionBlock(Canvas::Create("Screen"), Sized(280, 380));
    }
    void Start() {
        Create();
        Seconds(1.5);
    }
    void Remove() {
        Destroy(block->Owner());
        Frames();
    }

    /// The title on show; empty while the block is hidden.
    std::string Shown() { return User::Sees(block->gameView) ? block->gameView->name->GetText() : ""; }

    static std::string Trailer() {
        return ReadFile(Sandbox::TrailersFolder(Application::AssetsFolder()) / "harbor.mp4").value();
    }
    /// The trailer, made `size` bytes long by a box that players skip.
    static std::string PaddedTrailer(std::size_t size) {
        const std::string video = Trailer();
        // The size has to exceed the trailer's by at least the 8 bytes of a box header: the
        // subtraction is unsigned, and the lines below write those 8 bytes.
        const std::size_t padding = size - video.size();
        std::string box(padding, '\0');
        // An MP4 box begins with its whole length as four bytes, highest first, and then its
        // four-letter type. A padding of 0x00012345 is written as 00 01 23 45, followed by "free".
        for (int i = 0; i < 4; ++i) box[i] = static_cast<char>(padding >> (8 * (3 - i)));
        box.replace(4, 4, "free");
        return video + box;
    }
    // Builds a reply with one advert, which has no store page. VideoPath names a file that is no
    // video, so a test that sees the advert play also shows that the video did not come from
    // there. Doubled braces are how fmt writes single ones.
    static std::string ReplyWith(const std::string& hash, const std::string& video = "trailers/harbor.mp4") {
        return fmt::format(R"({{"Success":true,"Game":{{"Adverts":[{{"Title":"Only","VideoPath":"/etc/passwd",
            "Image":"{0}/icons/harbor.png","Video":"{0}/{1}","VideoHash":"{2}"}}]}}}})",
                           Sandbox::kWebRoot, video, hash);
    }
    void Serve(const std::string& reply) { Traffic().Inject(kGames, Fault::Reply(200, reply)); }

    // Looks in all folders below the data folder and goes by the extension alone, so a video kept
    // under another name is not counted.
    int StoredVideos() {
        const auto isVideo = [](const fs::path& file) { return file.extension() == ".mp4"; };
        return std::ranges::count_if(fs::recursive_directory_iterator(dataFolder.Path()), isVideo);
    }

    Ref<RecommendedGamesService> block;
};

TEST_F(CrossPromotionThreadTest, PlaysTheVideosInTurnAndTheNextBlockGoesOn) {
    Start();
    const RawImage& picture = *block->gameView->videoService->GetComponent<RawImage>();
    // There are three adverts, so the fourth title is the first again and proves that the turn
    // wraps round.
    for (const char* title : {"Moth & Lantern", "Turnip Orbit", "Pebble Harbor", "Moth & Lantern"}) {
        EXPECT_EQ(Shown(), title);
        // Pixels that differ a second later show that the video is moving and is not a still
        // picture.
        const Bitmap earlier = picture.texture->Pixels();
        Seconds(1);
        EXPECT_FALSE(picture.texture->Pixels() == earlier);
        // The wait ends on any change of title, an empty one included; the two frames after it
        // give the next advert time to appear.
        ASSERT_TRUE(RunUntil([&] { return Shown() != title; }, 5));
        Frames(2);
    }
    // The loop ended when "Moth & Lantern" gave way, so "Turnip Orbit" is on show and the tap
    // opens its page.
    user.Tap(block);
    EXPECT_THAT(Phone().openedUrls, ElementsAre("https://sandbox.invalid/store/orbit"));

    Remove();
    Start();
    // The turn outlives the block: the new one starts with the advert after the one last shown.
    EXPECT_EQ(Shown(), "Pebble Harbor");
}

TEST_F(CrossPromotionThreadTest, ASecondStartDownloadsOnlyLogos) {
    Start();
    EXPECT_EQ(StoredVideos(), 3);
    Restart();
    Traffic().ForgetCalls();
    Start();
    // The turn does not outlive a restart. Had it done so, the advert after "Moth & Lantern" would
    // be on show.
    EXPECT_EQ(Shown(), "Moth & Lantern");
    EXPECT_THAT(Traffic().Names(), ElementsAre(kGames, "/icons/harbor.png", "/icons/lantern.png", "/icons/orbit.png"));
}

TEST_F(CrossPromotionThreadTest, FindsAVideoByItsContentAndRepeatsALoneAdvert) {
    // Neither file name says anything about the advert, and the address in the reply leads
    // nowhere, so the video can be found only by the SHA-1 of its content.
    for (const char* name : {"one", "two.dat"}) WriteFileAtomically(Application::FilesFolder() / name, Trailer());
    Serve(ReplyWith(ToHex(Sha1(Trailer())), "missing"));
    Start();
    // Together with the 1.5 seconds of Start this is longer than the first test allows a trailer
    // to last, so a video still playing must have begun again.
    Seconds(6);
    EXPECT_EQ(Shown(), "Only");
    EXPECT_TRUE(block->gameView->videoService->IsPlaying());

    user.Tap(block);
    EXPECT_EQ(log.Count("link"), 0) << "it has no store page";
}

TEST_F(CrossPromotionThreadTest, ABadReplyLeavesItHiddenAndStoresNothing) {
    // Each reply is paired with a part of the single error it must cause. "../" and 37 letters
    // make exactly 40 characters, so that hash has the right length and fails on its characters
    // alone. The third hash is well formed but is not the trailer's. Where a reply carries several
    // messages, the first one is logged.
    const std::pair<std::string, const char*> cases[] = {
        {ReplyWith("../x"), "40 hexadecimal digits"},
        {ReplyWith("../" + std::string(37, 'a')), "40 hexadecimal digits"},
        {ReplyWith(std::string(40, 'a')), "does not have the advert's hash"},
        {ReplyWith(ToHex(Sha1("Not found")), "missing"), "HTTP 404"},
        {R"({"Errors":[{"Messages":["first","b"]},{"Messages":["c","d"]}]})", ": first"},
        {R"({"Success":false,"Errors":[]})", "without a reason"},
        {R"({"Success":true,"Game":null})", "Adverts list is empty for this game!"},
        {"<html>", "stays hidden"}};
    for (const auto& [reply, complaint] : cases) {
        SCOPED_TRACE(reply);
        Serve(reply);
        Start();
        // Asking for the block to be shown must not bring up one that has nothing to show.
        block->Show();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_FALSE(block->IsReady());
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(StoredVideos(), 0);
        Remove();
    }
}

TEST_F(CrossPromotionThreadTest, AVideoThatKeepsComingOverASlowLinkIsKeptAndOneThatStopsIsNot) {
    // At 20'000 bytes a second this takes 34 seconds, within the 40 allowed below. The second
    // download stops after 30, so its last part never comes.
    const std::string video = PaddedTrailer(680'000);
    Serve(ReplyWith(ToHex(Sha1(video)), "trailers/long.mp4"));
    Traffic().Inject("/trailers/long.mp4", Fault::Reply(200, video).Trickled(20'000));
    Create();
    ASSERT_TRUE(RunUntil([&] { return block->IsReady(); }, 40));
    Frames(2);
    EXPECT_EQ(Shown(), "Only");
    EXPECT_EQ(StoredVideos(), 1);
    Remove();

    // The first half left this very video on disk, where it would be found by its hash and not
    // downloaded again.
    fs::remove_all(Application::FilesFolder());
    fs::create_directory(Application::FilesFolder());
    Traffic().Inject("/trailers/long.mp4", Fault::Reply(200, video).Trickled(20'000, 30));
    Start();
    Seconds(60);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(HttpFailure::kTimeout)));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(StoredVideos(), 0);
}

TEST_F(CrossPromotionThreadTest, TheServiceRefusesAnotherKey) {
    Api::ApiConfig::Load()->ApiKey = std::string(32, '0');
    Start();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The API key is wrong")));
}

TEST_F(CrossPromotionThreadTest, OfflineItSaysSoOnceAndDoesNotRetry) {
    Traffic().SetOffline(true);
    Start();
    // The network is back for the whole minute, so a retry would get through and raise the count
    // above the one failed call.
    Traffic().Heal();
    Seconds(60);
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("stays hidden")));
    EXPECT_EQ(Traffic().Count(kGames), 1);
}

TEST_F(CrossPromotionThreadTest, ABodyThatIsNoVideoHidesItUntilItIsEnabledAgain) {
    Traffic().Inject("/junk", Fault::Reply(200, "junk"));
    // The hash matches the body and is in upper case, so it passes the check whatever the case of
    // its letters, and the failure comes only from playing it.
    Serve(ReplyWith(ToUpper(ToHex(Sha1("junk"))), "junk"));
    Start();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot play the video")));
    EXPECT_EQ(Shown(), "");

    // The stored file is replaced under the same name, so enabling the block has to open it
    // afresh.
    WriteFileAtomically(block->gameView->videoService->ClipUrl(), Trailer());
    block->SetEnabled(false);
    block->SetEnabled(true);
    Seconds(1);
    EXPECT_EQ(Shown(), "Only");
}

TEST_F(CrossPromotionThreadTest, HiddenWhileItStartsItWaitsToBeShown) {
    Create();
    block->Hide();
    ASSERT_TRUE(RunUntil([&] { return block->IsReady(); }));
    Frames();
    EXPECT_EQ(Shown(), "");
    user.Tap(block);
    EXPECT_THAT(Phone().openedUrls, IsEmpty());

    block->Show();
    Frames();
    EXPECT_EQ(Shown(), "Moth & Lantern");
}

TEST_F(CrossPromotionThreadTest, MayBeDestroyedInAnyFrameOfItsStart) {
    // Each round lets the block live one frame longer, from none up to the frame in which it is
    // ready. The limit makes a block that never gets ready fail the test, where the loop would
    // otherwise not end.
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, 120);
        Create();
        Frames(frames);
        if (block->IsReady()) break;
        Remove();
        // With the earlier calls forgotten, any call seen in the next ten frames would come from a
        // block that is already destroyed. Emptying the folder then makes the next round download
        // everything again.
        Traffic().ForgetCalls();
        Frames(10);
        ASSERT_THAT(Traffic().Names(), IsEmpty());
        fs::remove_all(Application::FilesFolder());
        fs::create_directory(Application::FilesFolder());
    }
}

}  // namespace
}  // namespace Plugins::RecommendedGamesBlock::Scripts
