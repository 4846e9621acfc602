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
    if (auto* url = std::get_if<std::string>(&sandbox_); url && url->ends_with('/')) url->pop_back();
}

void SandboxTransport::Send(HttpRequest request, Engine::HttpDoneCallback onDone,
                            Engine::HttpProgressCallback onProgress) {
    Fault fault = traffic_->Admit(request);
    const double wait = kLatencySeconds + fault.delaySeconds;
    if (wait >= request.Timeout()) fault.reply = HttpResponse::Failed(HttpFailure::kTimeout);

    Exchange& exchange = exchanges_.emplace_back(Exchange{clock_.Seconds() + std::min(wait, request.Timeout()),
                                                          request.cancellation, std::move(onDone), fault.reply});
    if (fault.reachesServer)
        exchange.reply = Forward(std::move(request), fault.reply ? nullptr : std::move(onProgress));
}

std::future<HttpResponse> SandboxTransport::Forward(HttpRequest request, Engine::HttpProgressCallback onProgress) {
    const std::optional<std::string> path = SandboxPath(request.url);
    if (const auto* services = std::get_if<0>(&sandbox_); services && path) {
        const auto serve = [services = *services, request, onProgress] {
            HttpResponse reply = services->Handle(request);
            if (reply.body.size() > request.maxReplyBytes) return HttpResponse::Failed(HttpFailure::kTooLarge);
            if (onProgress && !reply.body.empty()) onProgress({std::ssize(reply.body), std::ssize(reply.body)});
            return reply;
        };
        if (!clock_.IsManual()) return std::async(std::launch::async, serve);
        std::promise<HttpResponse> served;
        served.set_value(serve());
        return served.get_future();
    }

    if (path) request.url = std::get<std::string>(sandbox_) + *path;
    const auto answered = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> reply = answered->get_future();
    network_.Send(
        std::move(request), [answered](HttpResponse response) { answered->set_value(std::move(response)); },
        std::move(onProgress));
    return reply;
}

bool SandboxTransport::IsOver(const Exchange& exchange) const {
    if (clock_.Seconds() < exchange.dueAt && !exchange.cancellation.stop_requested()) return false;
    return !exchange.reply.valid() || clock_.IsManual() ||
           exchange.reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SandboxTransport::Update() {
    for (auto exchange = exchanges_.begin(); exchange != exchanges_.end();) {
        if (!IsOver(*exchange)) {
            ++exchange;
            continue;
        }
        HttpResponse reply =
            exchange->reply.valid() ? exchange->reply.get() : HttpResponse::Failed(HttpFailure::kNoConnection);
        if (exchange->substitute) reply = std::move(*exchange->substitute);
        if (exchange->cancellation.stop_requested()) reply = HttpResponse::Failed(HttpFailure::kAborted);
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
