/*
 * Answers the game's requests from one SQLite database. Handle takes the lock and turns replies
 * and exceptions into responses. Server::Serve finds the handler by the operation's name,
 * authenticates the call unless it is a login, and runs the handler in one transaction; cloud
 * functions go through RunFunction, which has its own way to report refusals. The operator's
 * methods take the same lock and use the database or the settings directly. The mutex is not
 * recursive, so handlers and sources must not call back into Backend.
 */
#include "sandbox/backend/Backend.h"

#include <cstring>
#include <mutex>

#include "base/crypto/Cipher.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "sandbox/backend/Envelope.h"
#include "sandbox/backend/functions/Functions.h"
#include "sandbox/backend/operations/Operations.h"

namespace Sandbox {
namespace {

// Also runs on a file that has these tables already, so each statement must bear repeating. IF NOT
// EXISTS leaves an existing table as it is, so a column added here later needs its own step in
// Prepare.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, name TEXT DEFAULT '', avatar TEXT DEFAULT '', data_version INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS links (kind TEXT, key TEXT, player TEXT, PRIMARY KEY (kind, key));
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY, digest TEXT UNIQUE, player TEXT, title TEXT, opened INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS user_data (player TEXT, key TEXT, value TEXT, permission TEXT, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS statistics (
        id INTEGER PRIMARY KEY, name TEXT, player TEXT, value INTEGER, UNIQUE (name, player));
    CREATE TABLE IF NOT EXISTS records (player TEXT, name TEXT, json TEXT, PRIMARY KEY (player, name));
    CREATE TABLE IF NOT EXISTS ledger (id INTEGER PRIMARY KEY, player TEXT, amount INTEGER, reason TEXT);
    CREATE INDEX IF NOT EXISTS ledger_by_player ON ledger (player, reason);
    CREATE TABLE IF NOT EXISTS draws (time INTEGER, number INTEGER, PRIMARY KEY (time, number));
)";

void Prepare(Engine::Database& database) {
    database.ExecuteScript(kSchema);
    // A file from before tickets had an age: its tickets count as opened long ago, so their players log in again.
    if (!database.QueryFirst("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'opened'")) {
        // SQLite adds a NOT NULL column only with a default that is not null.
        database.Execute("ALTER TABLE sessions ADD COLUMN opened INTEGER NOT NULL DEFAULT 0");
    }
}

struct ScriptRequest {
    std::string FunctionName;
    Base::RawJson FunctionParameter;
    bool GeneratePlayStreamEvent = false;
    std::string RevisionSelection = "Live";
    DESCRIBE(ScriptRequest, (), FunctionName, FunctionParameter, GeneratePlayStreamEvent, RevisionSelection)
};

}  // namespace

class Backend::Server {
public:
    Server(const std::filesystem::path& file, BackendSettings settings, BackendSources sources)
        : database(file, Prepare), settings(std::move(settings)), sources_(std::move(sources)) {
        AddLogins(logins_);
        for (const auto add : {AddAccountOperations, AddDataOperations, AddLeaderboardOperations}) add(operations_);
        for (const auto add : {AddWalletFunctions, AddReportFunctions, AddProgressFunctions, AddOfferFunctions,
                               AddLotteryFunctions, AddRaffleFunctions}) {
            add(functions_);
        }
    }

    Engine::HttpResponse Serve(std::string_view operation, const Engine::HttpRequest& request) {
        if (request.method != "POST") throw ApiRefusal(ApiError::InvalidRequest, "Operations are sent with POST");
        // The limit is 256 * 1024 = 262144 bytes, and a body of just that size passes.
        if (request.body.size() > kMaxRequestBytes)
            throw ApiRefusal(ApiError::InvalidRequest, "The request is too large");

        // The clock is read once, so the whole request works with one time.
        Call call{database, settings, sources_.randomBits, sources_.unixSeconds()};
        // Logins are looked up first and skip Authenticate, since a player who logs in may have no
        // ticket yet.
        if (const auto* login = logins_.Find(operation)) return Envelope::Success(Run(*login, call, request.body));

        const auto* handler = operations_.Find(operation);
        if (!handler && operation != "ExecuteCloudScript")
            throw ApiRefusal(ApiError::InvalidRequest, "Unknown operation");
        Authenticate(call, request.Header("X-Authorization"));
        if (handler) return Envelope::Success(Run(*handler, call, request.body));
        return RunFunction(call, Base::Json::Read<ScriptRequest>(request.body));
    }

    std::mutex mutex;
    Engine::Database database;
    BackendSettings settings;

private:
    std::string Run(const Handlers::Handler& handler, const Call& call, std::string_view json) {
        std::string reply;
        // Exceptions must leave the handler, so that the transaction ends as failed and not as
        // done; that is why RunFunction catches outside Run. The reply is returned only after the
        // transaction has ended.
        database.Transaction([&] { reply = handler(call, json); });
        return reply;
    }

    // A refusal, or an argument that does not parse, is an ordinary function result that holds a
    // Verdict. An unknown name or a ScriptFailure becomes a script error. Other exceptions go on
    // to Handle.
    Engine::HttpResponse RunFunction(const Call& call, const ScriptRequest& request) {
        Require(request.RevisionSelection == "Live" || request.RevisionSelection == "Latest", "Unknown revision");
        const std::string& name = request.FunctionName;
        const auto* function = functions_.Find(name);
        if (!function) return Envelope::ScriptError(name, "CloudScriptNotFound", "No such function");

        Verdict refused;
        try {
            const std::string& argument = request.FunctionParameter.text;
            // A missing parameter is passed as the JSON text null, because an empty text is not
            // JSON.
            return Envelope::FunctionResult(name, Run(*function, call, argument.empty() ? "null" : argument));
        } catch (const ScriptFailure& failure) {
            return Envelope::ScriptError(name, "JavascriptException", failure.Message());
        } catch (const Refusal& refusal) {
            refused = {refusal.code, refusal.Message()};
        } catch (const Base::Json::ParseError& error) {
            refused = {Refusal::kBadArgument, error.Message()};
        }
        return Envelope::FunctionResult(name, Base::Json::Write(refused));
    }

    BackendSources sources_;
    // Kept apart because they are reached differently: logins without a ticket, operations with
    // one, and functions by the name inside an ExecuteCloudScript request.
    Handlers logins_;
    Handlers operations_;
    Handlers functions_;
};

BackendSources BackendSources::Real() {
    return {[] { return Engine::RealClock().UtcNow().ToUnixSeconds(); },
            [] {
                std::uint64_t bits;
                // The temporary bytes live until this statement ends, long enough for the copy.
                std::memcpy(&bits, Base::SecureRandomBytes(sizeof bits).data(), sizeof bits);
                return bits;
            }};
}

Backend::Backend(const std::filesystem::path& databaseFile, BackendSettings settings, BackendSources sources)
    : server_(std::make_unique<Server>(databaseFile, std::move(settings), std::move(sources))) {}

// Defaulted here, where Server is complete, as unique_ptr cannot destroy an incomplete type.
Backend::~Backend() = default;

Engine::HttpResponse Backend::Handle(std::string_view operation, const Engine::HttpRequest& request) {
    const std::lock_guard lock(server_->mutex);
    try {
        return server_->Serve(operation, request);
    } catch (const ApiRefusal& refusal) {
        return Envelope::Failure(refusal.code, refusal.Message());
    } catch (const Base::Json::ParseError& error) {
        return Envelope::Failure(ApiError::InvalidRequest, error.Message());
    } catch (const std::exception& error) {
        // The details go to the log; the caller gets a general message.
        Engine::Log::Exception(error, "the sandbox's backend");
        return Envelope::Failure(ApiError::ServiceUnavailable, "The backend cannot serve the request");
    }
}

std::vector<std::string> Backend::Players() {
    const std::lock_guard lock(server_->mutex);
    std::vector<std::string> players;
    // Ids are text, so sorting by them would not tell age; SQLite's implicit rowid grows as
    // players are added.
    for (const auto& row : server_->database.Query("SELECT id FROM players ORDER BY rowid"))
        players.push_back(row.Text(0));
    return players;
}

std::vector<LedgerEntry> Backend::LedgerOf(const std::string& player) {
    const std::lock_guard lock(server_->mutex);
    return Ledger(server_->database, player).Entries();
}

int Backend::BalanceOf(const std::string& player) {
    const std::lock_guard lock(server_->mutex);
    return Ledger(server_->database, player).Balance();
}

void Backend::Grant(const std::string& player, int amount) {
    const std::lock_guard lock(server_->mutex);
    Ledger(server_->database, player).Pay(amount, "grant");
}

void Backend::SetTicketLifetime(std::int64_t seconds) {
    const std::lock_guard lock(server_->mutex);
    // Changes the settings in memory, not the files they were read from.
    server_->settings.sessions.ticketLifetimeSeconds = seconds;
}

void Backend::SetTitleData(const std::string& key, const std::optional<std::string>& text) {
    const std::lock_guard lock(server_->mutex);
    // Each title holds its own copy of the data, so the change is made in each. An empty text is
    // still an entry; only a missing one removes it.
    for (auto& [title, data] : server_->settings.titles) {
        data.erase(key);
        if (text) data[key] = *text;
    }
}

}  // namespace Sandbox
