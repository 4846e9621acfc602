#include <thread>

#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Answers inside `Send`, which is the soonest that a transport can.
struct InstantTransport final : HttpTransport {
    void Send(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress) override {
        onProgress({1, 2});
        onProgress({2, 2});
        onDone({.status = 200, .body = request.url});
    }
};

struct HttpTest : Testing::EngineTest {
    std::vector<std::string> seen;
};

TEST_F(HttpTest, CallbacksWaitForALaterFrameAndOneThatThrowsStopsNoOther) {
    Http::SetTransport(std::make_shared<InstantTransport>());
    const auto note = [this](HttpResponse response) { seen.push_back(response.body); };
    Http::Send({.url = "first"}, [&](HttpResponse) {
        Http::Send({.url = "third"}, note);
        throw Error("careless");
    });
    Http::Send({.url = "second"}, note,
               [this](HttpProgress now) { seen.push_back(std::to_string(now.receivedBytes)); });
    EXPECT_THAT(seen, ElementsAre());

    Frames();
    EXPECT_THAT(seen, ElementsAre("2", "second"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("careless")));
    Frames(2);
    EXPECT_THAT(seen, ElementsAre("2", "second", "third"));
}

TEST_F(HttpTest, RepliesReachTheMainThreadAndShutDownDropsTheRest) {
    Testing::LoopbackServer server;
    Http::Send({.url = server.Stall("/slow", "never")}, [this](HttpResponse) { seen.push_back("slow"); });
    Http::Send({.url = server.Serve("/quick", "quick")}, [this, main = std::this_thread::get_id()](HttpResponse reply) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        seen.push_back(reply.body);
    });
    while (seen.empty()) Frames();
    Restart();
    Frames();
    EXPECT_THAT(seen, ElementsAre("quick"));
}

}  // namespace
}  // namespace Engine
