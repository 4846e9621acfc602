#pragma once

#include <memory>
#include <string>

#include "sandbox/web/WebServices.h"

namespace Sandbox {

/// The sandbox's web services over real HTTP, on 127.0.0.1 only. It serves on threads of its own for as long as it
/// lives, and answers the requests under way before it goes. One request a connection: its headers must be in within
/// 3 s of the connection and all of it within 10 s. A connection that finds every worker busy waits for one, behind
/// 64 others at most and for 1.5 s at most, and otherwise gets 503; a request whose Host is not this server's address
/// and port gets 421. What a client still sends after its answer is read and dropped, so that it reads the answer.
class WebServer {
public:
    /// Port 0 takes any free one. Throws `IoError` when the port cannot be had. `services` must outlive the server.
    WebServer(const WebServices& services, int port);
    ~WebServer();

    /// "http://127.0.0.1:<port>"
    const std::string& Url() const { return url_; }

private:
    struct Listener;

    std::unique_ptr<Listener> listener_;
    std::string url_;
};

}  // namespace Sandbox
