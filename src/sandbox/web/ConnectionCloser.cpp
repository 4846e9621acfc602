/*
 * Ends sockets on one background thread. Add queues a socket under the mutex and writes to an
 * eventfd; Run then moves the queue into a list of its own, sends the 503 where asked, and polls
 * those sockets together with the eventfd. A socket leaves the list when its client closes, fails,
 * sends too much or runs out of time. Only the queue and the stop flag are shared between threads.
 */
#include "sandbox/web/ConnectionCloser.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/errors/Error.h"

namespace Sandbox {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a client may go on sending once it has its answer.
constexpr auto kLingerDeadline = std::chrono::seconds(2);
/// Connections being ended at once; beyond that, one is closed as it comes, whatever it still has to read.
constexpr std::size_t kMostEnding = 1024;

// Content-Length counts the five bytes of "Busy" and its line feed, so it must change with the
// text.
constexpr std::string_view kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nRetry-After: 1\r\n"
    "Connection: close\r\n\r\nBusy\n";

}  // namespace

ConnectionCloser::ConnectionCloser() : wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ < 0) throw Base::IoError("Cannot make the web server's closer");
    // Started last, since Run uses the eventfd and the other members at once.
    thread_ = std::thread([this] { Run(); });
}

ConnectionCloser::~ConnectionCloser() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    const std::uint64_t one = 1;
    // A non-blocking eventfd refuses a write only when its count is full, and then it is readable
    // already, so the thread wakes either way.
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    // After the join no lock is needed, and ending_ also holds the sockets that Run hands back as
    // it stops.
    thread_.join();
    for (const Ending& ending : ending_) ::close(ending.socket);
    ::close(wake_);
}

void ConnectionCloser::Add(int socket, bool refuse) {
    // The answer's end reaches the client at once; only the reading goes on.
    if (!refuse) ::shutdown(socket, SHUT_WR);
    {
        const std::lock_guard lock(mutex_);
        ending_.push_back({socket, refuse, Clock::now() + kLingerDeadline});
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
}

// True means that the socket is merely empty for now and stays in the list. A recv of 0 is the
// client's orderly close and gives false, as does an error other than an interruption or an empty
// socket.
bool ConnectionCloser::Drain(Ending& ending) {
    std::array<char, 64 << 10> scrap{};
    for (;;) {
        const ssize_t received = ::recv(ending.socket, scrap.data(), scrap.size(), MSG_DONTWAIT);
        if (received > 0) {
            ending.drained += static_cast<std::size_t>(received);
            if (ending.drained > kMaxDrainedBytes) return false;
            continue;
        }
        if (received < 0 && errno == EINTR) continue;
        return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

void ConnectionCloser::Run() {
    std::vector<Ending> ending;
    std::vector<pollfd> entries;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) {
                // The destructor closes these; Run's own list would otherwise vanish with its
                // sockets still open.
                ending_.insert(ending_.end(), ending.begin(), ending.end());
                return;
            }
            for (Ending& added : ending_) {
                if (ending.size() >= kMostEnding) {
                    ::close(added.socket);
                    continue;
                }
                // MSG_DONTWAIT keeps a client that takes nothing from holding up the thread, and
                // MSG_NOSIGNAL keeps a broken connection from raising SIGPIPE.
                if (std::exchange(added.refuse, false)) {
                    ::send(added.socket, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                    ::shutdown(added.socket, SHUT_WR);
                }
                ending.push_back(added);
            }
            ending_.clear();
        }

        const Clock::time_point now = Clock::now();
        std::erase_if(ending, [now](const Ending& client) {
            const bool over = client.deadline <= now;
            if (over) ::close(client.socket);
            return over;
        });
        Clock::time_point nearest = now + kLingerDeadline;
        entries.assign(1, {wake_, POLLIN, 0});
        for (const Ending& client : ending) {
            entries.push_back({client.socket, POLLIN, 0});
            nearest = std::min(nearest, client.deadline);
        }
        // Rounded up: with 0.4 ms left, rounding down would poll for 0 ms and spin until the
        // deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(nearest - now).count();
        if (::poll(entries.data(), entries.size(), static_cast<int>(std::max<std::int64_t>(left, 0))) <= 0) continue;

        // Reading resets the count to zero; left as it is, it would make each later poll return at
        // once.
        if (entries[0].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
        }
        // Only this thread removes entries, so the first ones are still those that were polled, in order.
        std::size_t index = 0;
        std::erase_if(ending, [&](Ending& client) {
            // Entry 0 is the eventfd, so the index is raised first and client 0 reads entry 1.
            const short events = entries[++index].revents;
            if (events == 0 || Drain(client)) return false;
            ::close(client.socket);
            return true;
        });
    }
}

}  // namespace Sandbox
