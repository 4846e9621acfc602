#pragma once

#include <memory>
#include <string>

#include "sandbox/web/WebServices.h"

namespace Sandbox {

/// The sandbox's web services over real HTTP, on 127.0.0.1 only. It serves on threads of its own for as long as it
/// lives, and answers the requests under way before it goes.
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
