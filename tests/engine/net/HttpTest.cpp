/*
 * Checks how Http brings replies back to the game. Whatever thread or moment the transport answers
 * in, callbacks wait for a later frame and run on the main thread. An instant transport makes the
 * order of delivery exact, while a loopback server with stalled replies covers restarts and scene
 * changes during open requests.
 */
#include <thread>

#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Answers inside `Send`, which is the soonest that a transport can.
struct InstantTransport final : HttpTransport {
    // Calls everything before returning, so a test sees whether Http passes callbacks straight
    // through or holds them for a frame.
    void Send(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress) override {
        onProgress({1, 2});
        onProgress({2, 2});
        onDone({.status = 200, .body = request.url});
    }
};

/// Waits for a download in a routine, with callbacks that write into the component.
class Downloader final : public Component {
public:
    Routine Fetch(std::string url, std::vector<std::string>* bodies, std::shared_ptr<int> inFlight) {
        HttpRequest request{.url = std::move(url)};
        // Both callbacks go through Bind, so that they are dropped when the component is gone
        // instead of writing into it. The progress callback also holds a copy of inFlight, whose
        // use count thus shows whether the request still exists.
        Http::Send(std::move(request),
                   Bind([this, bodies](HttpResponse reply) { bodies->push_back(body = reply.body); }),
                   Bind([this, inFlight](HttpProgress progress) { received = progress.receivedBytes; }));
        while (body.empty()) co_yield NextFrame{};
        bodies->push_back("resumed");
    }

    std::int64_t received = 0;
    std::string body;

    DESCRIBE(Downloader, (Component))
};

struct HttpTest : Testing::EngineTest {
    std::vector<std::string> seen;
};

TEST_F(HttpTest, CallbacksWaitForALaterFrameAndOneThatThrowsStopsNoOther) {
    Http::SetTransport(std::make_shared<InstantTransport>());
    const auto note = [this](HttpResponse response) { seen.push_back(response.body); };
    // The callback first sends another request and then throws. The new request must still be
    // answered, and the second reply still delivered.
    Http::Send({.url = "first"}, [&](HttpResponse) {
        Http::Send({.url = "third"}, note);
        throw Error("careless");
    });
    Http::Send({.url = "second"}, note,
               [this](HttpProgress now) { seen.push_back(std::to_string(now.receivedBytes)); });
    // The transport has already answered both requests, yet nothing may be seen before a frame
    // runs.
    EXPECT_THAT(seen, ElementsAre());

    Frames();
    // The reports of 1 and 2 bytes came within one frame, so just the latest is passed on. The
    // third request, sent during delivery, waits for a later frame.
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
    // The restart comes while the slow request is still stalled, and its callback must not run
    // afterwards.
    Restart();
    Frames();
    EXPECT_THAT(seen, ElementsAre("quick"));
}

TEST_F(HttpTest, ASceneMayBeReplacedWhileTheNetworkThreadIsHalfWayThroughItsRequests) {
    Testing::LoopbackServer server;
    const auto inFlight = std::make_shared<int>();
    // A Ref, unlike the plain reference used for the kept one, can be tested after the load has
    // destroyed its component.
    const Ref<Downloader> replaced = SceneObject::Create("replaced").AddComponent<Downloader>();
    Downloader& kept = SceneObject::Create("kept").AddComponent<Downloader>();
    kept.Owner().KeepAcrossLoads();
    const RoutineHandle waiting =
        replaced->StartRoutine(replaced->Fetch(server.Stall("/old", "old", 1), &seen, inFlight));
    // Each stalled reply sends one byte first, so the loop below can wait until both requests are
    // truly under way.
    kept.StartRoutine(kept.Fetch(server.Stall("/kept", "kept", 1), &seen, inFlight));
    while (replaced->received == 0 || kept.received == 0) Frames();

    Scenes::Add("next", [] {});
    Scenes::Load("next");
    Frames();
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(waiting);

    // Lets both stalled replies finish after the load, when one of the receivers no longer exists.
    server.Release();
    // A request holds its callbacks until its reply is delivered or dropped.
    while (inFlight.use_count() > 1) Frames();
    // The old reply is missing, while the surviving component gets its body and its routine then
    // resumes.
    EXPECT_THAT(seen, ElementsAre("kept", "resumed"));
}

}  // namespace
}  // namespace Engine
