/*
 * Runs the network manager through two fixtures that differ in where the bytes come from.
 * NetworkThreadTest swaps in the curl transport and talks to a loopback server, so replies arrive
 * in real time while the frames run on a manual clock. NetworkTest keeps the sandbox web, where a
 * slow reply can be simulated. In both, a request returns a promise and Await or AwaitError runs
 * it to its result.
 */
#include "DeviceTest.h"
#include "core/services/device/INetworkManager.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

namespace VantorFramework {
namespace {

using testing::ElementsAre;

/// The server answers in real time, however far the manual clock runs meanwhile.
constexpr double kPatience = 1e6;

class NetworkThreadTest : public DeviceTest {
protected:
    NetworkThreadTest() {
        // The boot and a second of frames come first, so nothing they request goes through curl.
        Boot();
        Seconds(1);
        Http::SetTransport(std::make_shared<CurlTransport>());
    }
    static INetworkManager& Net() { return *App().Net(); }

    Testing::LoopbackServer server;
};

TEST_F(NetworkThreadTest, GivesTheBodyOrRejectsWithTheReason) {
    EXPECT_EQ(Await(Net().Get(server.Serve("/text", "hello")), kPatience), "hello");
    // The request's own limit of 1 s is far below the 1e9 allowed for waiting, so the request
    // gives up before the test does.
    EXPECT_EQ(AwaitError(Net().Get(server.Stall("/silent", "late"), 1), 1e9), HttpFailure::kTimeout);

    const std::pair<std::string, const char*> failures[] = {{server.Url("/missing"), "HTTP 404"},
                                                            {server.Serve("/empty", ""), "Empty response"},
                                                            {"http://127.0.0.1:1/", HttpFailure::kNoConnection}};
    for (const auto& [url, reason] : failures) {
        EXPECT_EQ(AwaitError(Net().Get(url), kPatience), reason);
        EXPECT_EQ(AwaitError(Net().DownloadRaw(url), kPatience), reason);
        EXPECT_EQ(AwaitError(Net().DownloadImage(url), kPatience), reason);
    }
}

TEST_F(NetworkThreadTest, APictureIsFetchedOnceAndAFailureIsNotRemembered) {
    const std::string url = server.Serve("/avatar", "<html>no picture</html>");
    // The body is not empty here, but bytes that do not decode to a picture are rejected with the
    // same reason as an empty reply.
    EXPECT_EQ(AwaitError(Net().DownloadImage(url), kPatience), "Empty response");

    server.Serve("/avatar", Bitmap(3, 2).ToPng());
    const std::shared_ptr<Texture> texture = Await(Net().DownloadImage(url), kPatience);
    EXPECT_EQ(texture->Size(), Vec2(3, 2));

    const auto again = Net().DownloadImage(url);
    // The promise is settled before another frame runs, so the texture came from memory. The two
    // counted requests are the failed one and the good one.
    EXPECT_FALSE(again.IsPending());
    EXPECT_EQ(Await(again), texture);
    EXPECT_EQ(server.RequestCount("/avatar"), 2);
}

TEST_F(NetworkThreadTest, ProgressIsReportedOnlyWhenItChanges) {
    // The explicit length keeps the zero byte in the middle. The literal is split because the f
    // after \xff would otherwise be read as another hex digit.
    const std::string bytes(
        "ab\0d\xff"
        "fgh",
        8);
    std::vector<std::int64_t> counts;
    std::vector<float> fractions;
    const auto download =
        Net().DownloadRaw(server.Stall("/file", bytes, 2), [&](std::int64_t count) { counts.push_back(count); });
    download.Progress([&](float fraction) { fractions.push_back(fraction); });
    ASSERT_TRUE(RunUntil([&] { return !counts.empty(); }, kPatience));
    // The server holds back after 2 of 8 bytes, which gives the fraction 0.25. Five more frames
    // without new bytes must add no second report.
    Frames(5);
    EXPECT_THAT(counts, ElementsAre(2));
    EXPECT_THAT(fractions, ElementsAre(0.25f));

    server.Release();
    EXPECT_EQ(Await(download, kPatience), bytes);
}

/// Against the sandbox's web on the manual clock, whose trickles take no real time.
class NetworkTest : public DeviceTest {
protected:
    NetworkTest() { Boot(); }
    static INetworkManager& Net() { return *App().Net(); }
};

TEST_F(NetworkTest, ADownloadIsKeptWhileItsBytesKeepComingAndAGetIsNot) {
    // 200 kB over 40 s, twice what a get waits for as a whole.
    const std::string png = Bitmap(3, 2).ToPng();
    // Zero bytes after the PNG make the body long, so the decoder has to accept trailing data and
    // still give 3 by 2.
    const std::string picture = png + std::string(200'000 - png.size(), '\0');
    web.Traffic().Inject("/slow.png", Sandbox::Fault::Reply(200, picture).Trickled(5'000));
    const std::string url = std::string(Sandbox::kWebRoot) + "/slow.png";

    EXPECT_EQ(Await(Net().DownloadRaw(url), 60), picture);
    EXPECT_EQ(Await(Net().DownloadImage(url), 60)->Size(), Vec2(3, 2));
    EXPECT_EQ(AwaitError(Net().Get(url, 30), 60), HttpFailure::kTimeout);
}

}  // namespace
}  // namespace VantorFramework
