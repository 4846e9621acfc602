/*
 * Runs the curl transport against a local test server that can serve, redirect, stall or trickle
 * replies. Fetch sends one request and returns its response, so most tests read as plain calls,
 * although replies arrive through callbacks. Together they cover what counts as success, the
 * reason given for each failure, how time limits treat slow downloads, and cancellation and
 * shutdown with requests still open.
 */
#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/net/CurlTransport.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

struct CurlTransportThreadTest : testing::Test {
    // Declared before the transport and so destroyed after it: the server is still there while the
    // transport shuts down.
    Testing::LoopbackServer server;
    CurlTransport transport;

    HttpResponse Fetch(HttpRequest request, HttpProgressCallback onProgress = {}) {
        return Testing::Exchange(transport, std::move(request), std::move(onProgress));
    }
};

TEST_F(CurlTransportThreadTest, CarriesHeadersBodiesAndErrorStatuses) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string bytes("a\0b\xff", 4);
    const HttpResponse echo = Fetch({"POST", server.Url("/echo"), {{"X-Echo", "head:"}}, bytes});
    EXPECT_TRUE(echo.Succeeded());
    EXPECT_EQ(echo.body, "head:" + bytes);

    // A 404 is a delivered reply: it does not succeed, but neither is it a network error, and its
    // body is kept.
    const HttpResponse missing = Fetch({.url = server.Serve("/gone", "why", 404)});
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_EQ(missing.ErrorText(), "HTTP 404");
    EXPECT_EQ(missing.body, "why");

    EXPECT_EQ(Fetch({.url = server.Redirect("/old", server.Serve("/new", "moved"))}).body, "moved");
}

TEST_F(CurlTransportThreadTest, TheLoopbackIsReachedPastAProxyByEitherOfItsNames) {
    const std::string page = server.Serve("/page", "here");
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    const HttpResponse byAddress = Fetch({.url = page});
    // What follows the last colon is the port and path, so this is the same page under the other
    // host name.
    const HttpResponse byName = Fetch({.url = "http://localhost:" + page.substr(page.rfind(':') + 1)});
    ::unsetenv("http_proxy");
    EXPECT_EQ(byAddress.body, "here");
    EXPECT_EQ(byName.body, "here");
}

TEST_F(CurlTransportThreadTest, EveryWayToFailEndsWithAReason) {
    const std::string page = server.Serve("/page", "0123456789");
    // The size case allows 9 bytes for a page of 10; the same page with a limit of 10 is fetched
    // after the loop to fix the exact boundary.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = "file:///etc/hostname"}, "Unsupported protocol"},
        {{.url = server.Redirect("/out", "ftp://127.0.0.1:1/")}, "Unsupported protocol"},
        {{.url = server.Redirect("/loop", "/loop")}, "redirects"},
        {{.url = page, .headers = {{"A", "b\r\nInjected: yes"}}}, "Malformed request"},
        {{.url = page, .maxReplyBytes = 9}, HttpFailure::kTooLarge},
        {{.url = "http://127.0.0.1:1/"}, HttpFailure::kNoConnection},
        {{.url = server.Stall("/slow", "never"), .timeoutSeconds = 0.05}, HttpFailure::kTimeout},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_THAT(response.failure, testing::HasSubstr(reason)) << request.url;
        // A failed request hands over no partial body, even when bytes had already arrived.
        EXPECT_EQ(response.body, "");
    }
    EXPECT_TRUE(Fetch({.url = page, .maxReplyBytes = 10}).Succeeded());
}

TEST_F(CurlTransportThreadTest, ADownloadIsKeptWhileItsBytesKeepComingWithinWhatItsSizeAllows) {
    const auto download = [](std::string url) {
        HttpRequest request = HttpRequest::Download(std::move(url));
        request.timeoutSeconds = 0.3;
        return request;
    };
    const std::string steady(40 << 10, 's');
    // Forty KB in pieces of 2 KB, one every 0.05 s, take about a second. That is beyond the 0.3 s
    // timeout, so the limit cannot be a plain cap on the total time.
    EXPECT_EQ(Fetch(download(server.Trickle("/steady", steady, 2 << 10, 0.05))).body, steady);

    // The first pauses for 1 s, longer than the timeout. The second pauses for just 0.025 s at a
    // time, but needs about 1.25 s for 50 bytes, so arriving bytes alone do not keep a download
    // alive.
    const std::pair<HttpRequest, const char*> cases[] = {
        {download(server.Trickle("/stalled", steady, 20 << 10, 1)), "silent for a second half-way"},
        {download(server.Trickle("/crawl", std::string(50, 'c'), 1, 0.025)), "never silent, but slow for its size"},
    };
    for (const auto& [request, what] : cases) EXPECT_EQ(Fetch(request).failure, HttpFailure::kTimeout) << what;
}

TEST_F(CurlTransportThreadTest, ReportsProgressAndCanBeCancelledHalfWay) {
    std::stop_source stop;
    HttpProgress seen;
    // The server holds back after 4 of 8 bytes, so progress stands at one half when the callback
    // asks for the stop. The request could not finish by itself.
    const HttpResponse response = Fetch({.url = server.Stall("/half", "12345678", 4), .cancellation = stop.get_token()},
                                        [&](HttpProgress progress) {
                                            seen = progress;
                                            stop.request_stop();
                                        });
    EXPECT_EQ(seen.Fraction(), 0.5f);
    EXPECT_EQ(response.failure, HttpFailure::kAborted);
}

TEST_F(CurlTransportThreadTest, AStalledRequestHoldsUpNeitherOthersNorTheShutDown) {
    std::atomic<bool> answered = false;
    {
        // The inner scope destroys the transport with the slow request still open. Its callback
        // must not run then, and the flag outlives the transport to show it.
        CurlTransport doomed;
        doomed.Send({.url = server.Stall("/slow", "never")}, [&](HttpResponse) { answered = true; }, {});
        EXPECT_EQ(Testing::Exchange(doomed, {.url = server.Serve("/quick", "here")}).body, "here");
    }
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Engine
