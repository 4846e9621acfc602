/*
 * Sends HTTP requests through the sandbox's transport, which answers the sandbox's own addresses
 * from in-process services and passes other addresses on to the network. Faults are injected for a
 * path, and the tests check the error, the time taken and whether the service ran at all. Fetch
 * waits for one reply on the simulated clock; the last test uses a real clock and a transport of
 * its own.
 */
#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "sandbox/web/SandboxTransport.h"
#include "support/EngineTest.h"
#include "support/JsonPath.h"
#include "support/LoopbackServer.h"
#include "support/SandboxWeb.h"

namespace Sandbox {
namespace {

using namespace Engine;

struct SandboxTransportTest : Testing::EngineTest {
    Testing::SandboxWeb web{clock};
    // Counts runs of the "/ping" handler, which tells a lost request from a lost reply: the client
    // sees no answer in both cases, but only the second reached the service.
    int served = 0;
    double took = 0;

    SandboxTransportTest() {
        web.Services().AddRoute("/ping", [this](std::string_view, const HttpRequest&) {
            ++served;
            return HttpResponse{200, "text/plain", "pong"};
        });
        web.Connect();
    }

    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> reply;
        const double start = clock->Seconds();
        // The callback writes to a local variable, so Fetch must not return normally before the
        // reply is in. If none came, value() below throws.
        Http::Send(std::move(request), [&](HttpResponse response) { reply = response; });
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        took = clock->Seconds() - start;
        return reply.value();
    }
};

TEST_F(SandboxTransportTest, EachFaultActsOnceAndOnTheRightSideOfTheServer) {
    // An ordinary round trip takes 0.06 seconds, so a delay of 1 gives 1.06. A delay of 5 runs
    // into the timeout at 2, yet the service has run: a timeout does not mean that nothing
    // happened.
    const struct {
        Fault fault;
        int served;
        std::string error;
        double seconds;
    } cases[] = {
        {Fault::RequestLost(), 0, HttpFailure::kNoConnection, 0.06},
        {Fault::ReplyLost(), 1, "The connection was lost", 0.06},
        {Fault::Silence(), 0, HttpFailure::kTimeout, 2},
        {Fault::Delay(1), 1, "", 1.06},
        {Fault::Delay(5), 1, HttpFailure::kTimeout, 2},
        {Fault::Unavailable(), 0, "HTTP 503", 0.06},
    };
    const HttpRequest ping{.url = "https://sandbox.invalid/ping", .timeoutSeconds = 2};
    for (const auto& expected : cases) {
        served = 0;
        // Injected for one request only, so the second Fetch below must get through.
        web.Traffic().Inject("/ping", expected.fault, 1);
        EXPECT_EQ(Fetch(ping).ErrorText(), expected.error);
        // Checked before the second Fetch, which runs the handler once more.
        EXPECT_EQ(served, expected.served);
        EXPECT_NEAR(took, expected.seconds, 2 * kFrame);
        EXPECT_EQ(Fetch(ping).body, "pong");
    }
    // Requests that failed are counted too: two for each of the six cases, 12 in all.
    EXPECT_EQ(web.Traffic().Count("/ping"), 2 * std::ssize(cases));

    std::stop_source stop;
    // Stopped before it is even sent, and with a fault that never answers, so the failure has to
    // be the cancellation's.
    stop.request_stop();
    web.Traffic().DecideWith([](const WebCall&) { return Fault::Silence(); });
    EXPECT_EQ(Fetch({.url = ping.url, .cancellation = stop.get_token()}).failure, HttpFailure::kAborted);
}

TEST_F(SandboxTransportTest, OtherAddressesGoToTheNetworkThreadUnlessOffline) {
    Testing::LoopbackServer server;
    const std::string url = server.Serve("/ping", "from outside");
    EXPECT_EQ(Fetch({.url = url}).body, "from outside");
    // The sandbox's host is only the beginning of this one, so comparing prefixes would wrongly
    // claim it.
    EXPECT_FALSE(SandboxPath("https://sandbox.invalid.example/ping"));

    web.Traffic().SetOffline(true);
    EXPECT_TRUE(Fetch({.url = url}).IsNetworkError());
    EXPECT_TRUE(Fetch({.url = "https://sandbox.invalid/ping"}).IsNetworkError());
    // Still the one request from before going offline: neither the outside server nor the
    // sandbox's service was reached.
    EXPECT_EQ(server.RequestCount("/ping"), 1);
    EXPECT_EQ(served, 0);
}

TEST_F(SandboxTransportTest, EveryShippedIconIsServedAndNoFileBesideThem) {
    std::vector<std::string> icons;
    // The addresses come from the two places that hand out icons, the social accounts in the
    // settings and the offers in a backend reply.
    for (const SocialAccount& account : BackendSettings::Load(Application::AssetsFolder() / "sandbox").socialAccounts) {
        icons.push_back(account.avatarUrl);
    }
    const std::string offers = Testing::WirePlayer(web.Services(), "device").Run("GetOfferWalls");
    for (const RawJson& offer : Testing::ValueAt<std::vector<RawJson>>(offers, "offers")) {
        icons.push_back(Testing::ValueAt<std::string>(offer.text, "config/iconUrl"));
    }
    // The added query must not become part of the file name that is looked up.
    for (const std::string& icon : icons) EXPECT_TRUE(Texture::Decode(Fetch({.url = icon + "?v=2"}).body)) << icon;

    // The first path leaves the folder and comes back to an icon, and is refused all the same. The
    // others point beside the folder, to an absolute path, or to no file.
    for (const std::string path : {"/icons/../icons/quest.png", "/icons/../social.json", "/icons//etc/hostname",
                                   "/icons/", "/social.json", ""}) {
        EXPECT_EQ(Fetch({.url = "https://sandbox.invalid" + path}).status, 404) << path;
    }
}

TEST_F(SandboxTransportTest, OnARealClockASlowServiceRunsOnAThreadAndHoldsUpNoFrame) {
    std::promise<void> release;
    const auto services =
        std::make_shared<WebServices>(Application::AssetsFolder(), dataFolder / "real", BackendSources::Real());
    // The handler blocks until the test releases it. A shared future can be copied along with the
    // handler, which a plain one cannot.
    services->AddRoute("/slow", [released = release.get_future().share()](std::string_view, const HttpRequest&) {
        released.wait();
        return HttpResponse{200};
    });
    const RealClock realClock;
    SandboxTransport transport(services, std::make_shared<Traffic>(), realClock);
    std::vector<int> statuses;
    const auto note = [&](HttpResponse reply) { statuses.push_back(reply.status); };
    transport.Send({.url = "https://sandbox.invalid/slow"}, note, {});
    // Sent second but answered first. If the slow handler ran inside Send or Update, the test
    // would hang, because the release comes only after the first reply.
    transport.Send({.url = "https://sandbox.invalid/missing"}, note, {});
    while (statuses.empty()) transport.Update();
    release.set_value();
    while (statuses.size() < 2) transport.Update();
    // The order of the two shows that the 404 did not wait for the slow service.
    EXPECT_THAT(statuses, testing::ElementsAre(404, 200));
}

}  // namespace
}  // namespace Sandbox
