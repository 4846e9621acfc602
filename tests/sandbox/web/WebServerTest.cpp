#include <chrono>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sandbox/web/WebServer.h"
#include "support/EngineTest.h"
#include "support/SandboxWeb.h"

namespace Sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A client connection on the loopback, spoken to byte by byte.
class Connection {
public:
    explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw Base::IoError("Cannot connect");
        }
    }
    Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~Connection() {
        if (socket_ >= 0) ::close(socket_);
    }

    int Socket() const { return socket_; }
    /// Whether all of it went.
    bool Send(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            text.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// All that the server sends until it closes, or what came of it by `deadline`.
    std::string Reply(Clock::time_point deadline) const {
        std::string reply;
        char bytes[4096];
        while (Clock::now() < deadline) {
            pollfd entry{socket_, POLLIN, 0};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (::poll(&entry, 1, static_cast<int>(left)) <= 0) continue;
            const ssize_t received = ::recv(socket_, bytes, sizeof bytes, 0);
            if (received <= 0) break;
            reply.append(bytes, static_cast<std::size_t>(received));
        }
        return reply;
    }

private:
    int socket_;
};

struct WebServerThreadTest : Testing::EngineTest {
    Testing::SandboxWeb web{clock};
    WebServer server{web.Services(), 0};
    int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    std::string ownHost = "127.0.0.1:" + std::to_string(port);

    static std::string StatusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

    /// The status line of the reply.
    std::string StatusOf(const std::string& request) const {
        const Connection connection(port);
        connection.Send(request);
        return StatusLine(connection.Reply(Clock::now() + 3s));
    }

    std::string Get(const std::string& host) const {
        return StatusOf("GET /localization.csv HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
    }

    /// A login of a new player, with `padding` spaces after its JSON.
    std::string Login(const std::string& player, std::size_t padding = 0) const {
        const std::string body =
            fmt::format(R"({{"TitleId":"SANDBOX","CustomId":"{}","CreateAccount":true}})", player) +
            std::string(padding, ' ');
        return fmt::format(
            "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ownHost, body.size(), body);
    }

    /// Connections that hold a worker or a place in the queue each, with a request that never ends.
    std::vector<Connection> SlowClients(int count) const {
        std::vector<Connection> crowd;
        for (int index = 0; index < count; ++index) {
            crowd.emplace_back(port).Send("GET /localization.csv HTTP/1.1\r\nHost: " + ownHost + "\r\n");
        }
        return crowd;
    }
};

TEST_F(WebServerThreadTest, ABurstOfWholeRequestsIsServedInFull) {
    // All connect before any sends, so that every worker waits on a request while the rest of the burst is taken.
    std::vector<Connection> burst;
    for (int index = 0; index < 40; ++index) burst.emplace_back(port);
    for (int index = 0; index < 40; ++index) burst[index].Send(Login("burst " + std::to_string(index)));
    for (const Connection& client : burst) EXPECT_EQ(StatusLine(client.Reply(Clock::now() + 5s)), "HTTP/1.1 200 OK");
    EXPECT_EQ(web.Backend().Players().size(), 40u);
}

TEST_F(WebServerThreadTest, ClientsThatDribbleTheirHeadersAreCutOffAndTheRestAreNotKeptWaiting) {
    const Clock::time_point start = Clock::now();
    std::vector<Connection> crowd = SlowClients(30);
    // Every worker holds a slow client: a plain request waits behind them for a while, then is refused.
    EXPECT_EQ(Get(ownHost), "HTTP/1.1 503 Service Unavailable");
    EXPECT_LT(Clock::now() - start, 2.5s);

    // One header a second, on each connection that the server has not closed, for as long as it keeps any open.
    std::vector<pollfd> open;
    for (const Connection& client : crowd) open.push_back({client.Socket(), POLLIN, 0});
    for (int header = 0; !open.empty() && Clock::now() - start < 8s; ++header) {
        for (const pollfd& client : open) ::send(client.fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
        const Clock::time_point next = start + std::chrono::seconds(header + 1);
        while (!open.empty() && Clock::now() < next) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
            if (::poll(open.data(), open.size(), static_cast<int>(left)) <= 0) continue;
            std::erase_if(open, [](const pollfd& client) {
                char bytes[4096];
                return (client.revents & (POLLIN | POLLHUP | POLLERR)) &&
                       ::recv(client.fd, bytes, sizeof bytes, MSG_DONTWAIT) <= 0;
            });
        }
    }
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(Get(ownHost), "HTTP/1.1 200 OK");
    EXPECT_LT(Clock::now() - start, 5s);
}

TEST_F(WebServerThreadTest, ARefusedRequestHearsWhyWhileItsBodyIsStillComing) {
    const std::vector<Connection> crowd = SlowClients(16 + 64);
    const Clock::time_point start = Clock::now();
    // As a client that reads the answer only once it has sent its request, and fails if the server resets it first.
    const Connection client(port);
    EXPECT_TRUE(client.Send(Login("refused", 4 << 20)));
    EXPECT_EQ(StatusLine(client.Reply(Clock::now() + 3s)), "HTTP/1.1 503 Service Unavailable");
    EXPECT_LT(Clock::now() - start, 1s) << "a full queue refuses at once";
    EXPECT_TRUE(web.Backend().Players().empty());
}

TEST_F(WebServerThreadTest, ABodyThatDribblesIsCutOffTenSecondsAfterTheConnection) {
    const Clock::time_point start = Clock::now();
    const Connection client(port);
    const std::string login = Login("slow");
    const std::size_t head = login.find("\r\n\r\n") + 4;
    client.Send(login.substr(0, head));
    // A byte of the body every half second, which it would take longer than the deadline to finish.
    std::string reply;
    for (std::size_t next = head; reply.empty() && next < login.size() && Clock::now() - start < 14s; ++next) {
        client.Send(login.substr(next, 1));
        reply = client.Reply(Clock::now() + 500ms);
    }
    const auto cutAfter = Clock::now() - start;
    EXPECT_EQ(StatusLine(reply), "HTTP/1.1 400 Bad Request");
    EXPECT_GT(cutAfter, 9.5s);
    EXPECT_LT(cutAfter, 12s);
    EXPECT_TRUE(web.Backend().Players().empty());
}

TEST_F(WebServerThreadTest, OnlyItsOwnAddressAndPortAreServed) {
    const std::string served = "HTTP/1.1 200 OK";
    const std::string refused = "HTTP/1.1 421 Misdirected Request";
    const std::string port = std::to_string(this->port);
    const std::pair<std::string, std::string> cases[] = {
        {ownHost, served},
        {"localhost:" + port, served},
        {"LocalHost:" + port, served},
        {"evil.example", refused},
        {"evil.example:" + port, refused},
        {"127.0.0.1", refused},
        {"127.0.0.1:" + std::to_string(this->port + 1), refused},
        {ownHost + ".evil.example", refused},
    };
    for (const auto& [host, status] : cases) EXPECT_EQ(Get(host), status) << host;
    EXPECT_EQ(StatusOf("GET /localization.csv HTTP/1.0\r\n\r\n"), refused);

    // A refused request reaches no handler, and its sender hears why although its body was never read.
    std::string post = Login("page", 4 << 20);
    post.replace(post.find(ownHost), ownHost.size(), "evil.example");
    const Connection client(this->port);
    EXPECT_TRUE(client.Send(post));
    EXPECT_EQ(StatusLine(client.Reply(Clock::now() + 3s)), refused);
    EXPECT_TRUE(web.Backend().Players().empty());
}

}  // namespace
}  // namespace Sandbox
