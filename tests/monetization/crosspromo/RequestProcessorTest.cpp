/*
 * Sends plain and multipart requests through RequestProcessor to a sandbox route and checks what
 * arrives there and how the tasks end. The route keeps the last request it got, and Finish runs
 * the app until a task is done, so the kept request is compared only after that. The base address
 * is shared by later requests, so each test sets it before sending.
 */
#include <functional>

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
            // The 404 is deliberate: an error status must still reach the caller as a response
            // with its body, not as an exception.
            return HttpResponse{404, "text/plain", "explained"};
        });
    }

    template <class T>
    T Finish(Task<T> task) {
        // A task that hangs ends here with a plain Error after 31 seconds, so it cannot pass for
        // the ConnectionError that some tests expect.
        if (!RunUntil([&] { return task.await_ready(); }, 31)) throw Error("The task never ended");
        return task.await_resume();
    }

    HttpRequest seen;
};

TEST_F(RequestProcessorTest, FormsRequestsFromTheLatestBaseAddress) {
    InitializeClient("");
    EXPECT_THROW(Finish(AsyncRequest({}, {})), InvalidOperationError);
    InitializeClient("https://sandbox.invalid/old/");
    // The later address replaces the earlier one; a request sent to /old/ would never reach the
    // route.
    InitializeClient("https://sandbox.invalid/echo/");

    // The path parts follow the service name, giving s/p/q, and the query keeps the order given, n
    // before m. The caller's own headers come before the two that are added.
    EXPECT_EQ(Finish(AsyncRequest({}, {"PUT", "s", {"p", "q"}, {{"n", "1"}, {"m", "2"}}, {{"A", "b"}}, "{}"})).body,
              "explained");
    EXPECT_EQ(seen.method + " " + seen.url + " " + seen.body, "PUT https://sandbox.invalid/echo/s/p/q?n=1&m=2 {}");
    EXPECT_EQ(
        seen.headers,
        (NamedValues{{"A", "b"}, {"Content-Type", "application/json; charset=utf-8"}, {"Accept", "application/json"}}));

    // Names go as they are, but for what would end their quotes or their line. A file has a type, if only the one
    // that says nothing, and may have an empty name; a field has a type only when it is given one.
    Finish(AsyncMultiPartRequest({}, {"PATCH",
                                      "s",
                                      {{"shot [1]", "bytes", "my \"a\".png"},
                                       {"a\r\nb", "c"},
                                       {"pic", "png", "", "image/png"},
                                       {"meta", "{}", std::nullopt, "application/json"}},
                                      {{"A", "b"}}}));
    EXPECT_EQ(seen.method + " " + seen.url, "PATCH https://sandbox.invalid/echo/s");
    // The boundary is not known beforehand, so it is cut from the header received and used to
    // build the expected body. The header and body must therefore agree on it.
    const std::string type(seen.Header("Content-Type"));
    ASSERT_THAT(type, testing::StartsWith("multipart/form-data; boundary="));
    EXPECT_EQ(seen.headers, (NamedValues{{"A", "b"}, {"Content-Type", type}, {"Accept", "multipart/form-data"}}));
    EXPECT_EQ(seen.body,
              fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"shot [1]\"; filename=\"my %22a%22.png\"\r\n"
                          "Content-Type: application/octet-stream\r\n\r\nbytes\r\n"
                          "--{0}\r\nContent-Disposition: form-data; name=\"a%0D%0Ab\"\r\n\r\nc\r\n"
                          "--{0}\r\nContent-Disposition: form-data; name=\"pic\"; filename=\"\"\r\n"
                          "Content-Type: image/png\r\n\r\npng\r\n"
                          "--{0}\r\nContent-Disposition: form-data; name=\"meta\"\r\n"
                          "Content-Type: application/json\r\n\r\n{{}}\r\n--{0}--\r\n",
                          type.substr(type.find('=') + 1)));
}

TEST_F(RequestProcessorTest, ARequestEndsWhenCancelledStoppedOrTimedOut) {
    InitializeClient("https://sandbox.invalid/echo/");
    using Send = std::function<Task<HttpResponse>(std::stop_token)>;
    const Send plain = [](std::stop_token cancellation) { return AsyncRequest(std::move(cancellation), {}); };
    const Send form = [](std::stop_token cancellation) {
        return AsyncMultiPartRequest(std::move(cancellation), {.FormDataContent = {{"a", "b"}}});
    };
    for (const Send& send : {plain, form}) {
        std::stop_source caller;
        Task<HttpResponse> cancelled = send(caller.get_token());
        // The request is cancelled after it was handed over, so this covers one already begun and
        // not one refused at the start.
        caller.request_stop();
        EXPECT_THROW(Finish(std::move(cancelled)), ConnectionError);

        Task<HttpResponse> stopped = send({});
        StopAllOngoingRequests();
        EXPECT_THROW(Finish(std::move(stopped)), ConnectionError);
        // Stopping ends only the requests under way; one sent afterwards is answered as usual.
        EXPECT_EQ(Finish(send({})).status, 404);
    }

    // No answer ever comes, so the request's own time limit has to end it, and has to do so before
    // the 31 seconds of Finish run out.
    web.Traffic().Inject("/echo/", Sandbox::Fault::Silence());
    EXPECT_THROW(Finish(AsyncRequest({}, {})), ConnectionError);
}

}  // namespace
}  // namespace Plugins::RecommendedGamesBlock::Scripts::Api
