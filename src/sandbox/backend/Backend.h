#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpMessages.h"
#include "sandbox/backend/BackendSettings.h"
#include "sandbox/backend/Ledger.h"

namespace Sandbox {

/// The outside world as the backend sees it. It calls these from one thread at a time.
struct BackendSources {
    std::function<std::int64_t()> unixSeconds;
    std::function<std::uint64_t()> randomBits;

    /// The system's clock and its secure generator.
    static BackendSources Real();
};

/// The game backend, played locally: accounts, player data, leaderboards, and the cloud functions that are the
/// authority on Kovits. A request is one transaction, kept before it is answered. Any thread may call it.
class Backend {
public:
    static constexpr std::size_t kMaxRequestBytes = 256 << 10;

    /// Throws `DatabaseError` when the file cannot be used.
    Backend(const std::filesystem::path& databaseFile, BackendSettings settings, BackendSources sources);
    ~Backend();

    /// Answers a request to "/Client/<operation>". One that is refused changes nothing.
    Engine::HttpResponse Handle(std::string_view operation, const Engine::HttpRequest& request);

    /// The operator's view, which no request reaches. Players come oldest first.
    std::vector<std::string> Players();
    std::vector<LedgerEntry> LedgerOf(const std::string& player);
    int BalanceOf(const std::string& player);
    void Grant(const std::string& player, int amount);
    /// Until the backend is made again; see `SessionRules`.
    void SetTicketLifetime(std::int64_t seconds);
    /// For every title, until the backend is made again. Without a text the entry is removed.
    void SetTitleData(const std::string& key, const std::optional<std::string>& text);

private:
    class Server;

    std::unique_ptr<Server> server_;
};

}  // namespace Sandbox
