#include "sandbox/web/WebServer.h"

#include <cerrno>
#include <cstring>
#include <future>

#include <fmt/format.h>
#include <httplib.h>

namespace Sandbox {
namespace {

constexpr char kHost[] = "127.0.0.1";

/// An oversized body is read on and dropped up to this size, so that its sender is still there for the refusal.
constexpr std::size_t kMaxDrainedBytes = 32 << 20;

/// Keeps no more of the body than it takes to see that it is too large. A multipart form counts as empty.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    std::size_t received = 0;
    const auto take = [&](const char* bytes, std::size_t count) {
        if (body.size() <= Backend::kMaxRequestBytes) body.append(bytes, count);
        received += count;
        return received <= kMaxDrainedBytes;
    };
    if (request.is_multipart_form_data()) {
        read([](const httplib::MultipartFormData&) { return true; }, take);
        return {};
    }
    // A body that broke off must not be acted on, even when what came of it is JSON.
    if (!read(take) && body.size() <= Backend::kMaxRequestBytes) return {};
    return body;
}

void Answer(const WebServices& services, const httplib::Request& request, std::string body,
            httplib::Response& response) {
    const Engine::HttpResponse reply = services.Handle({.method = request.method,
                                                        .url = std::string(kWebRoot) + request.target,
                                                        .headers = {request.headers.begin(), request.headers.end()},
                                                        .body = std::move(body)});
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

struct WebServer::Listener {
    httplib::Server server;
    std::future<bool> serving;
};

WebServer::WebServer(const WebServices& services, int port) : listener_(std::make_unique<Listener>()) {
    httplib::Server& server = listener_->server;
    const auto withBody = [&services](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& read) {
        Answer(services, request, ReadBody(request, read), response);
    };
    server.Get(".*", [&services](const httplib::Request& request, httplib::Response& response) {
        Answer(services, request, {}, response);
    });
    server.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);

    // An idle connection would hold one of the few threads, and hold up the shut-down.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's own choice lets a second server share the port without a word.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int bound = port == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw Base::IoError(fmt::format("Cannot listen on {}:{}: {}", kHost, port, std::strerror(errno)));
    url_ = fmt::format("http://{}:{}", kHost, bound);

    listener_->serving = std::async(std::launch::async, [&server] { return server.listen_after_bind(); });
}

WebServer::~WebServer() {
    // The library ignores a stop that comes before it has begun to listen, and allows only one after.
    httplib::Server& server = listener_->server;
    while (!server.is_running() &&
           listener_->serving.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    server.stop();
    listener_->serving.wait();
}

}  // namespace Sandbox
