#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace Sandbox {

/// Ends the web server's connections on a thread of its own, so that a client always reads its answer: what a client
/// still sends is read and dropped until it closes, since closing a socket with bytes unread resets the connection
/// and the client's unread answer with it. A client that goes on sending is cut off after a while regardless. It
/// closes every socket that it still holds when it goes.
class ConnectionCloser {
public:
    /// What is read and dropped of one connection at most, its request included.
    static constexpr std::size_t kMaxDrainedBytes = 32 << 20;

    ConnectionCloser();
    ~ConnectionCloser();

    ConnectionCloser(const ConnectionCloser&) = delete;
    ConnectionCloser& operator=(const ConnectionCloser&) = delete;

    /// Takes the socket over, once its answer is sent.
    void Close(int socket) { Add(socket, false); }
    /// Takes the socket over and answers 503, for a connection that no worker will serve.
    void Refuse(int socket) { Add(socket, true); }

private:
    struct Ending {
        int socket;
        bool refuse;
        std::chrono::steady_clock::time_point deadline;
        std::size_t drained = 0;
    };

    void Add(int socket, bool refuse);
    void Run();
    /// Reads what the client has sent so far; false once it has closed, failed or sent too much.
    static bool Drain(Ending& ending);

    std::mutex mutex_;
    std::vector<Ending> ending_;
    bool stopping_ = false;
    /// Wakes the thread from its wait on the sockets.
    int wake_;
    std::thread thread_;
};

}  // namespace Sandbox
