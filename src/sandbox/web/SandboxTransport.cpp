/*
 * Carries requests to the sandbox or the network and delivers their replies from Update. Send asks
 * the Traffic for a fault, files an Exchange with the time at which its reply is due, and starts
 * Forward unless the fault keeps the request from the server. Update passes over the exchanges,
 * lets Trickle put off the end of a slow body, and calls onDone once IsOver agrees. A reply set by
 * a fault wins over the server's, but a cancellation wins over both.
 */
#include "sandbox/web/SandboxTransport.h"

#include <algorithm>

#include "engine/net/Http.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "sandbox/ads/AdNetwork.h"

namespace Sandbox {

using Engine::HttpRequest;
using Engine::HttpResponse;
namespace HttpFailure = Engine::HttpFailure;

SandboxTransport::SandboxTransport(Destination sandbox, std::shared_ptr<Traffic> traffic, const Engine::Clock& clock)
    : sandbox_(std::move(sandbox)), traffic_(std::move(traffic)), clock_(clock) {
    // Forward appends a path that starts with a slash of its own.
    if (auto* url = std::get_if<std::string>(&sandbox_); url && url->ends_with('/')) url->pop_back();
}

void SandboxTransport::Send(HttpRequest request, Engine::HttpDoneCallback onDone,
                            Engine::HttpProgressCallback onProgress) {
    Fault fault = traffic_->Admit(request);
    // Until the first byte, which is silence for a download too.
    const double wait = kLatencySeconds + fault.delaySeconds;
    // With a time-out of 10 s and a delay of 10 s, the wait is 10.06 s and the app gets a time-out
    // after 10 s. The request still goes to the server if the fault lets it.
    if (wait >= request.Timeout()) fault.reply = HttpResponse::Failed(HttpFailure::kTimeout);

    const double now = clock_.Seconds();
    Exchange& exchange = exchanges_.emplace_back(
        Exchange{now + std::min(wait, request.Timeout()), request.cancellation, std::move(onDone), fault.reply});
    const bool trickles = fault.bytesPerSecond > 0 && wait < request.Timeout();
    if (trickles) {
        // The limits are copied now because the request itself is moved into Forward below.
        exchange.trickled = HttpRequest{.timeoutSeconds = request.timeoutSeconds,
                                        .slowestBytesPerSecond = request.slowestBytesPerSecond,
                                        .maxReplyBytes = request.maxReplyBytes};
        exchange.sentAt = now;
        exchange.bytesPerSecond = fault.bytesPerSecond;
        exchange.pauseSeconds = fault.pauseSeconds;
    }
    // Progress is held back when the app gets another reply or a slowed one, since it would tell
    // of bytes that have not come to the app.
    if (fault.reachesServer)
        exchange.reply = Forward(std::move(request), fault.reply || trickles ? nullptr : std::move(onProgress));
}

HttpResponse SandboxTransport::TakeReply(Exchange& exchange) {
    // get() empties the future and waits if the reply is not there yet. IsOver lets that wait
    // happen on a manual clock only.
    HttpResponse reply =
        exchange.reply.valid() ? exchange.reply.get() : HttpResponse::Failed(HttpFailure::kNoConnection);
    if (exchange.substitute) reply = std::move(*std::exchange(exchange.substitute, std::nullopt));
    return reply;
}

// Runs once per exchange, as it empties `trickled`. For 1000 bytes at 100 bytes a second with a
// pause of 5 s, half-way is 5 s after the first byte and the end 15 s after it.
void SandboxTransport::Trickle(Exchange& exchange) {
    const HttpRequest limits = *std::exchange(exchange.trickled, std::nullopt);
    HttpResponse reply = TakeReply(exchange);
    const double size = static_cast<double>(reply.body.size());
    const double firstByte = exchange.dueAt;
    const double halfWay = firstByte + size / 2 / exchange.bytesPerSecond;
    const double end = firstByte + size / exchange.bytesPerSecond + exchange.pauseSeconds;
    double cutAt = exchange.sentAt + limits.WholeLimit(std::ssize(reply.body));
    // A download can also stall: a pause as long as the time-out cuts it off one time-out after
    // the half-way point, if the whole limit does not come sooner.
    if (limits.IsDownload() && exchange.pauseSeconds >= limits.Timeout()) {
        cutAt = std::min(cutAt, halfWay + limits.Timeout());
    }
    // A network error has no body to slow down, so it is delivered at the first byte's time.
    if (reply.IsNetworkError()) {
        cutAt = firstByte;
    } else if (cutAt < end) {
        reply = HttpResponse::Failed(HttpFailure::kTimeout);
    }
    // The future is used up by now, so the finished reply waits as the substitute and IsOver looks
    // at the new due time alone.
    exchange.dueAt = std::min(end, cutAt);
    exchange.substitute = std::move(reply);
}

std::future<HttpResponse> SandboxTransport::Forward(HttpRequest request, Engine::HttpProgressCallback onProgress) {
    const std::optional<std::string> path = SandboxPath(request.url);
    if (const auto* services = std::get_if<0>(&sandbox_); services && path) {
        const auto serve = [services = *services, request, onProgress] {
            HttpResponse reply = services->Handle(request);
            // Checked after serving, so what the server did stands even when the app gets the
            // failure.
            if (reply.body.size() > request.maxReplyBytes) return HttpResponse::Failed(HttpFailure::kTooLarge);
            if (onProgress && !reply.body.empty()) onProgress({std::ssize(reply.body), std::ssize(reply.body)});
            return reply;
        };
        // On a real clock `serve`, with its progress call, runs on another thread. On a manual one
        // it runs here, inside Send, and the future is ready on return.
        if (!clock_.IsManual()) return std::async(std::launch::async, serve);
        std::promise<HttpResponse> served;
        served.set_value(serve());
        return served.get_future();
    }

    if (path) request.url = std::get<std::string>(sandbox_) + *path;
    // A promise cannot be copied, so the callback shares it.
    const auto answered = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> reply = answered->get_future();
    network_.Send(
        std::move(request), [answered](HttpResponse response) { answered->set_value(std::move(response)); },
        std::move(onProgress));
    return reply;
}

bool SandboxTransport::IsOver(const Exchange& exchange) const {
    if (clock_.Seconds() < exchange.dueAt && !exchange.cancellation.stop_requested()) return false;
    // A manual clock counts the exchange as over even while its reply is on the way; TakeReply
    // then waits, which keeps the frame of delivery fixed.
    return !exchange.reply.valid() || clock_.IsManual() ||
           exchange.reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SandboxTransport::Update() {
    for (auto exchange = exchanges_.begin(); exchange != exchanges_.end();) {
        // Trickle may move the due time, hence the second check. If the new time has passed too,
        // the reply goes out in this same update.
        if (IsOver(*exchange) && exchange->trickled && !exchange->cancellation.stop_requested()) Trickle(*exchange);
        if (!IsOver(*exchange)) {
            ++exchange;
            continue;
        }
        HttpResponse reply = TakeReply(*exchange);
        if (exchange->cancellation.stop_requested()) reply = HttpResponse::Failed(HttpFailure::kAborted);
        // onDone may call Send: a list's iterators stay valid as it grows.
        exchange->onDone(std::move(reply));
        exchange = exchanges_.erase(exchange);
    }
}

void ConnectToSandbox(const std::string& sandboxUrl, bool offline) {
    SandboxTransport::Destination sandbox = sandboxUrl;
    if (sandboxUrl.empty()) {
        sandbox = std::make_shared<WebServices>(Engine::Application::AssetsFolder(),
                                                Engine::Application::DataFolder() / "sandbox", BackendSources::Real());
    }
    const auto traffic = std::make_shared<Traffic>();
    traffic->SetOffline(offline);
    Engine::RunState<AdNetwork>().faults.noFill = offline;
    Engine::Http::SetTransport(std::make_shared<SandboxTransport>(sandbox, traffic, Engine::Time::Source()));
}

}  // namespace Sandbox
