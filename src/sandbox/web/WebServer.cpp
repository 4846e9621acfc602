#include "sandbox/web/WebServer.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/text/Strings.h"
#include "sandbox/web/ConnectionCloser.h"

namespace Sandbox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kHost[] = "127.0.0.1";

/// Connections served at once.
constexpr std::size_t kWorkers = 16;
/// Connections that wait for a worker, each for a short while at most: a burst of ordinary requests is served, while
/// behind slow clients that hold every worker the rest soon hear that the server is busy instead of waiting on.
constexpr std::size_t kMostWaiting = 64;
constexpr auto kLongestWait = std::chrono::milliseconds(1500);
/// Counted from when the connection was taken, its wait included: a client that dribbles its request holds a worker
/// no longer.
constexpr auto kHeadersDeadline = std::chrono::seconds(3);
constexpr auto kRequestDeadline = std::chrono::seconds(10);
constexpr auto kWriteTimeout = std::chrono::seconds(5);

/// Keeps no more of the body than it takes to see that it is too large. A multipart form counts as empty.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    std::size_t received = 0;
    const auto take = [&](const char* bytes, std::size_t count) {
        if (body.size() <= Backend::kMaxRequestBytes) body.append(bytes, count);
        received += count;
        // An oversized body is read on and dropped, so that its sender is still there for the refusal.
        return received <= ConnectionCloser::kMaxDrainedBytes;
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

/// Whether the socket is ready for `events` before `deadline`; never once it has passed, so that a client who keeps
/// sending is cut off as well. A hang-up counts as ready: the next call says what happened.
bool AwaitSocket(socket_t socket, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

/// One connection, whose reading must end by a deadline that the caller moves on once the headers are in.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline) : socket_(socket), deadline_(deadline) {}

    void SetDeadline(Clock::time_point deadline) { deadline_ = deadline; }

    bool is_readable() const override { return next_ < filled_ || AwaitSocket(socket_, POLLIN, deadline_); }
    bool is_writable() const override { return AwaitSocket(socket_, POLLOUT, Clock::now() + kWriteTimeout); }

    ssize_t read(char* bytes, size_t size) override {
        // The library reads a request's head a byte at a time.
        if (next_ == filled_) {
            if (!AwaitSocket(socket_, POLLIN, deadline_)) return -1;
            const ssize_t received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
            if (received <= 0) return received;
            next_ = 0;
            filled_ = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, filled_ - next_);
        std::memcpy(bytes, buffer_.data() + next_, count);
        next_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? ::send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(&getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(&getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void Address(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                        service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
            return;
        }
        ip = host.data();
        port = std::atoi(service.data());
    }

    socket_t socket_;
    Clock::time_point deadline_;
    std::array<char, 4096> buffer_{};
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

/// When the connection that this thread is about to serve was taken; none for one to be refused.
thread_local std::optional<Clock::time_point> tTakenAt;

/// A fixed set of workers behind a short queue. A connection that finds the queue full, or waits in it too long, is
/// refused.
class Workers final : public httplib::TaskQueue {
public:
    explicit Workers(std::size_t count) : mostTaken_(count + kMostWaiting) {
        for (std::size_t index = 0; index < count; ++index) threads_.emplace_back([this] { Work(); });
        threads_.emplace_back([this] { Expire(); });
    }

    /// On the thread that takes connections.
    void enqueue(std::function<void()> serve) override {
        {
            const std::lock_guard lock(mutex_);
            if (taken_ < mostTaken_) {
                ++taken_;
                if (jobs_.empty()) expiry_.notify_one();
                jobs_.push_back({std::move(serve), Clock::now()});
                work_.notify_one();
                return;
            }
        }
        Refuse(serve);
    }

    /// Serves the connections taken so far, each within its deadlines.
    void shutdown() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_all();
        expiry_.notify_all();
        threads_.clear();
    }

private:
    struct Job {
        std::function<void()> serve;
        Clock::time_point takenAt;
    };

    static void Refuse(const std::function<void()>& serve) {
        tTakenAt.reset();
        serve();
    }

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            tTakenAt = job.takenAt;
            job.serve();
            const std::lock_guard lock(mutex_);
            --taken_;
        }
    }

    /// Refuses the connections that no worker has taken in time, oldest first.
    void Expire() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (jobs_.empty()) {
                expiry_.wait(lock);
            } else if (const Clock::time_point due = jobs_.front().takenAt + kLongestWait; Clock::now() < due) {
                expiry_.wait_until(lock, due);
            } else {
                const Job job = std::move(jobs_.front());
                jobs_.pop_front();
                --taken_;
                lock.unlock();
                Refuse(job.serve);
                lock.lock();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable expiry_;
    std::deque<Job> jobs_;
    /// Connections being served or waiting, which the workers and the queue hold at most.
    std::size_t taken_ = 0;
    const std::size_t mostTaken_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

/// Serves one request a connection, each within its deadlines, and refuses what the workers cannot take.
class Server final : public httplib::Server {
public:
    /// The library listens with room for 5 connections not yet taken; the kernel drops the handshakes of a burst
    /// beyond that, and their clients try again only a second or more later.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        if (!tTakenAt) {
            closer_.Refuse(socket);
            return false;
        }
        const Clock::time_point takenAt = *tTakenAt;
        DeadlineStream stream(socket, takenAt + kHeadersDeadline);
        bool closed = false;
        const bool answered = process_request(
            stream, true, closed, [&](httplib::Request&) { stream.SetDeadline(takenAt + kRequestDeadline); });
        closer_.Close(socket);
        return answered;
    }

    ConnectionCloser closer_;
};

/// A page elsewhere could reach a local server through a name of its own that it points here; the Host header shows it.
httplib::Server::HandlerResponse RefuseForeignHost(const std::vector<std::string>& ownHosts,
                                                   const httplib::Request& request, httplib::Response& response) {
    const std::string host = Base::ToLower(request.get_header_value("Host"));
    if (std::ranges::find(ownHosts, host) != ownHosts.end()) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 421;
    response.set_content("This server answers only to " + ownHosts.front() + "\n", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

struct WebServer::Listener {
    Server server;
    std::future<bool> serving;
};

WebServer::WebServer(const WebServices& services, int port) : listener_(std::make_unique<Listener>()) {
    Server& server = listener_->server;
    const auto withBody = [&services](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& read) {
        Answer(services, request, ReadBody(request, read), response);
    };
    server.Get(".*", [&services](const httplib::Request& request, httplib::Response& response) {
        Answer(services, request, {}, response);
    });
    server.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);

    server.new_task_queue = [] { return new Workers(kWorkers); };
    server.set_tcp_nodelay(true);
    // The library's own choice lets a second server share the port without a word.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int bound = port == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw Base::IoError(fmt::format("Cannot listen on {}:{}: {}", kHost, port, std::strerror(errno)));
    server.WidenBacklog();
    url_ = fmt::format("http://{}:{}", kHost, bound);
    std::vector<std::string> ownHosts{fmt::format("{}:{}", kHost, bound), fmt::format("localhost:{}", bound)};
    if (bound == 80) ownHosts.insert(ownHosts.end(), {kHost, "localhost"});
    server.set_pre_routing_handler([ownHosts](const httplib::Request& request, httplib::Response& response) {
        return RefuseForeignHost(ownHosts, request, response);
    });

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
