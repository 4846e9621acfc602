/*
 * Runs an httplib server on a thread of its own and answers GETs from a table of replies keyed by
 * path. `Serve`, `Redirect`, `Stall` and `Trickle` each put a reply in the table, also while the
 * server runs, because the table and the request counts share one mutex. Stalled replies wait on
 * an atomic flag, outside that mutex, until `Release` or the destructor sets it.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
    using Reply = std::function<void(httplib::Response&)>;

    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requestCounts;
    std::atomic<bool> released = false;
    // Last, so that it is destroyed first: its destructor joins the thread while the server that
    // the thread runs still exists.
    std::jthread thread;

    void Add(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        // The lock covers only the set-up of a reply. Content providers run after this handler has
        // returned, so a stalled body does not hold the mutex.
        const std::lock_guard lock(state.mutex);
        ++state.requestCounts[request.path];
        response.status = 404;
        if (const auto reply = state.replies.find(request.path); reply != state.replies.end()) reply->second(response);
    });
    state.server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("X-Echo") + request.body, "text/plain");
    });
    state.server.set_keep_alive_max_count(1);
    // The port is known from here on, before the thread starts, so `Url` needs no lock to read it.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A stalled reply has to be let go before the server stops, or its thread would wait for ever,
    // and the join with it.
    Release();
    state_->server.stop();
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    state_->Add(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
    return Url(path);
}

std::string LoopbackServer::Redirect(const std::string& path, std::string target) {
    state_->Add(path, [target = std::move(target)](httplib::Response& response) { response.set_redirect(target); });
    return Url(path);
}

std::string LoopbackServer::Stall(const std::string& path, std::string body, std::size_t sentAtOnce) {
    const auto send = [state = state_.get(), body, sentAtOnce](std::size_t offset, std::size_t,
                                                               httplib::DataSink& sink) {
        // With a body of 10 bytes and `sentAtOnce` 4, the call at offset 0 writes 4 bytes, and the
        // call at offset 4 waits and then writes the other 6. With 0, the first call already
        // waits.
        if (offset < sentAtOnce) return sink.write(body.data(), sentAtOnce);
        // Returns at once when the flag is set. Nothing clears it again, so a path stalled after
        // `Release` is sent without a pause.
        state->released.wait(false);
        return sink.write(body.data() + offset, body.size() - offset);
    };
    state_->Add(path, [send, size = body.size()](httplib::Response& response) {
        response.status = 200;
        response.set_content_provider(size, "application/octet-stream", send);
    });
    return Url(path);
}

std::string LoopbackServer::Trickle(const std::string& path, std::string body, std::size_t chunk, double interval) {
    const auto send = [body, chunk, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset > 0) std::this_thread::sleep_for(std::chrono::duration<double>(interval));
        // A body of 10 bytes in chunks of 4 goes out as 4, 4 and 2, with a pause before the second
        // and the third.
        return sink.write(body.data() + offset, std::min(chunk, body.size() - offset));
    };
    state_->Add(path, [send, size = body.size()](httplib::Response& response) {
        response.status = 200;
        response.set_content_provider(size, "application/octet-stream", send);
    });
    return Url(path);
}

void LoopbackServer::Release() {
    state_->released = true;
    state_->released.notify_all();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int LoopbackServer::RequestCount(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    // Looking up a path that was never requested adds it with a count of 0, so even this read
    // needs the lock.
    return state_->requestCounts[path];
}

Engine::HttpResponse Exchange(Engine::HttpTransport& transport, Engine::HttpRequest request,
                              Engine::HttpProgressCallback onProgress) {
    // Shared because a promise cannot be copied, while a callback may have to be.
    const auto done = std::make_shared<std::promise<Engine::HttpResponse>>();
    std::future<Engine::HttpResponse> result = done->get_future();
    transport.Send(
        std::move(request), [done](Engine::HttpResponse response) { done->set_value(std::move(response)); },
        std::move(onProgress));
    return result.get();
}

}  // namespace Testing
