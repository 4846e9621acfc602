#include <chrono>

#include <arpa/inet.h>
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
    void Send(std::string_view text) const { ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }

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

    /// The status line of the reply.
    std::string StatusOf(const std::string& request) const {
        const Connection connection(port);
        connection.Send(request);
        const std::string reply = connection.Reply(Clock::now() + 2s);
        return reply.substr(0, reply.find("\r\n"));
    }

    std::string Get(const std::string& host) const {
        return StatusOf("GET /localization.csv HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
    }
};

TEST_F(WebServerThreadTest, ClientsThatDribbleTheirHeadersAreCutOffAndTheRestAreNotKeptWaiting) {
    const Clock::time_point start = Clock::now();
    std::vector<Connection> crowd;
    for (int index = 0; index < 30; ++index) {
        crowd.emplace_back(port).Send("GET /localization.csv HTTP/1.1\r\nHost: " + ownHost + "\r\n");
    }
    // Every worker holds a slow client: a plain request is refused at once instead of being queued behind them.
    EXPECT_EQ(Get(ownHost), "HTTP/1.1 503 Service Unavailable");
    EXPECT_LT(Clock::now() - start, 1s);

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

    // A refused request reaches no handler.
    const std::string login = R"({"TitleId":"SANDBOX","CustomId":"page","CreateAccount":true})";
    const std::string post = fmt::format(
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        "evil.example", login.size(), login);
    EXPECT_EQ(StatusOf(post), refused);
    EXPECT_TRUE(web.Backend().Players().empty());
}

}  // namespace
}  // namespace Sandbox
