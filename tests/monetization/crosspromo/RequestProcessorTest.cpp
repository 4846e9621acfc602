#include <fmt/format.h>

#include "monetization/crosspromo/api/RequestProcessor.h"
#include "support/AppTest.h"

namespace Plugins::RecommendedGamesBlock::Scripts::Api {
namespace {

using namespace RequestProcessor;

class RequestProcessorTest : public Testing::AppTest {
protected:
    RequestProcessorTest() {
        web.Services().AddRoute("/echo/", [this](std::string_view, const HttpRequest& request) {
            seen = request;
            return HttpResponse{404, "text/plain", "explained"};
        });
    }

    template <class T>
    T Finish(Task<T> task) {
        if (!RunUntil([&] { return task.await_ready(); }, 31)) throw Error("The task never ended");
        return task.await_resume();
    }

    HttpRequest seen;
};

TEST_F(RequestProcessorTest, FormsRequestsFromTheLatestBaseAddress) {
    InitializeClient("");
    EXPECT_THROW(Finish(AsyncRequest({}, {})), InvalidOperationError);
    InitializeClient("https://sandbox.invalid/old/");
    InitializeClient("https://sandbox.invalid/echo/");

    EXPECT_EQ(Finish(AsyncRequest({}, {"PUT", "s", {"p", "q"}, {{"n", "1"}, {"m", "2"}}, {{"A", "b"}}, "{}"})).body,
              "explained");
    EXPECT_EQ(seen.method + " " + seen.url + " " + seen.body, "PUT https://sandbox.invalid/echo/s/p/q?n=1&m=2 {}");
    EXPECT_EQ(
        seen.headers,
        (NamedValues{{"A", "b"}, {"Content-Type", "application/json; charset=utf-8"}, {"Accept", "application/json"}}));

    // Names go as they are, but for what would end their quotes or their line.
    Finish(AsyncMultiPartRequest(
        {}, {"PATCH", "s", {{"shot [1]", "bytes", "my \"a\".png"}, {"a\r\nb", "c"}}, {{"A", "b"}}}));
    EXPECT_EQ(seen.method + " " + seen.url, "PATCH https://sandbox.invalid/echo/s");
    const std::string type(seen.Header("Content-Type"));
    ASSERT_THAT(type, testing::StartsWith("multipart/form-data; boundary="));
    EXPECT_EQ(seen.headers, (NamedValues{{"A", "b"}, {"Content-Type", type}, {"Accept", "multipart/form-data"}}));
    EXPECT_EQ(
        seen.body,
        fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"shot [1]\"; filename=\"my %22a%22.png\"\r\n\r\n"
                    "bytes\r\n--{0}\r\nContent-Disposition: form-data; name=\"a%0D%0Ab\"\r\n\r\nc\r\n--{0}--\r\n",
                    type.substr(type.find('=') + 1)));
}

TEST_F(RequestProcessorTest, ARequestEndsWhenCancelledStoppedOrTimedOut) {
    InitializeClient("https://sandbox.invalid/echo/");
    std::stop_source caller;
    Task<HttpResponse> cancelled = AsyncRequest(caller.get_token(), {});
    caller.request_stop();
    EXPECT_THROW(Finish(std::move(cancelled)), ConnectionError);

    Task<HttpResponse> stopped = AsyncRequest({}, {});
    StopAllOngoingRequests();
    EXPECT_THROW(Finish(std::move(stopped)), ConnectionError);
    EXPECT_EQ(Finish(AsyncRequest({}, {})).status, 404);

    web.Traffic().Inject("/echo/", Sandbox::Fault::Silence());
    EXPECT_THROW(Finish(AsyncRequest({}, {})), ConnectionError);
}

}  // namespace
}  // namespace Plugins::RecommendedGamesBlock::Scripts::Api
