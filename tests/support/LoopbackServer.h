#pragma once

#include <memory>
#include <string>

#include "engine/net/HttpTransport.h"

namespace Testing {

/// A real HTTP server on 127.0.0.1 with canned replies. Any other GET is a 404; a POST to "/echo" answers with its
/// "X-Echo" header followed by its body.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Each of these returns the address of what it set up.
    std::string Serve(const std::string& path, std::string body, int status = 200);
    std::string Redirect(const std::string& path, std::string target);
    /// Sends the first `sentAtOnce` bytes, and the rest only after `Release`.
    std::string Stall(const std::string& path, std::string body, std::size_t sentAtOnce = 0);
    void Release();
    /// Sends the body `chunk` bytes at a time, one every `interval` seconds, after announcing its size.
    std::string Trickle(const std::string& path, std::string body, std::size_t chunk, double interval);

    std::string Url(const std::string& path) const;
    int RequestCount(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// Sends the request over a transport that has a thread of its own, and waits for the end.
Engine::HttpResponse Exchange(Engine::HttpTransport& transport, Engine::HttpRequest request,
                              Engine::HttpProgressCallback onProgress = {});

}  // namespace Testing
