#pragma once

#include <future>
#include <list>
#include <memory>
#include <string>
#include <variant>

#include "engine/net/CurlTransport.h"
#include "engine/runtime/Clock.h"
#include "sandbox/web/Traffic.h"
#include "sandbox/web/WebServices.h"

namespace Sandbox {

/// Sends sandbox addresses to the sandbox's web services and all others to the network, past the switches of a
/// `Traffic`. On a real clock no frame waits for either. On a manual clock a reply is waited for when it is due, so
/// that it comes in the same frame of every run.
class SandboxTransport final : public Engine::HttpTransport {
public:
    /// The least that a reply takes, in the clock's seconds.
    static constexpr double kLatencySeconds = 0.06;

    /// The services themselves, or the address of a `morvane-sandbox` that runs them.
    using Destination = std::variant<std::shared_ptr<const WebServices>, std::string>;

    /// `clock` must outlive the transport.
    SandboxTransport(Destination sandbox, std::shared_ptr<Traffic> traffic, const Engine::Clock& clock);

    void Send(Engine::HttpRequest request, Engine::HttpDoneCallback onDone,
              Engine::HttpProgressCallback onProgress) override;
    void Update() override;

private:
    struct Exchange {
        double dueAt;
        std::stop_token cancellation;
        Engine::HttpDoneCallback onDone;
        std::optional<Engine::HttpResponse> substitute;
        /// Not valid for a request that reached no server.
        std::future<Engine::HttpResponse> reply;
        /// Its time limits alone, for a reply that trickles; no such reply when empty.
        std::optional<Engine::HttpRequest> trickled;
        double sentAt = 0;
        double bytesPerSecond = 0;
        double pauseSeconds = 0;
    };

    std::future<Engine::HttpResponse> Forward(Engine::HttpRequest request, Engine::HttpProgressCallback onProgress);
    bool IsOver(const Exchange& exchange) const;
    /// What the app is to get: the server's reply or the one in its place. Once only.
    static Engine::HttpResponse TakeReply(Exchange& exchange);
    /// From its first byte on, at `dueAt`: puts off the end of a trickling reply, or cuts it off at the time-out.
    void Trickle(Exchange& exchange);

    Destination sandbox_;
    std::shared_ptr<Traffic> traffic_;
    const Engine::Clock& clock_;
    Engine::CurlTransport network_;
    std::list<Exchange> exchanges_;
};

/// Gives the running engine its web: the services in this process, with their state in the data folder's "sandbox", or
/// those at `sandboxUrl` when that is not empty. Throws when the services cannot be set up.
void ConnectToSandbox(const std::string& sandboxUrl, bool offline);

}  // namespace Sandbox
