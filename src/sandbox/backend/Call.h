#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/Json.h"
#include "engine/storage/Database.h"
#include "sandbox/backend/BackendSettings.h"

namespace Sandbox {

/// Title data or a stored record that a cloud function cannot work with. The client sees a script that threw.
struct ScriptFailure : Base::ErrorKind<ScriptFailure> {
    using ErrorKind::ErrorKind;
};

/// All that an operation or a cloud function may touch while it serves one request, inside that request's transaction.
struct Call {
    Engine::Database& database;
    const BackendSettings& settings;
    const std::function<std::uint64_t()>& randomBits;
    /// Unix seconds, read once for the whole request.
    std::int64_t now;
    /// Both are empty during a login.
    std::string player;
    std::string title;

    /// From `min` to `max`, both included; `min` when there is nothing above it.
    std::int64_t Draw(int min, std::int64_t max) const;

    const TitleData& Title() const { return settings.titles.at(title); }

    /// The title data under `key`; the record's defaults when there is none.
    template <class Record>
    Record Config(const std::string& key) const {
        const auto entry = Title().find(key);
        return entry == Title().end() ? Record() : ReadTrusted<Record>(key, entry->second);
    }

    /// The player's own record of that name.
    template <class Record>
    std::optional<Record> Load(const std::string& name) const {
        const auto row = database.QueryFirst("SELECT json FROM records WHERE player = ? AND name = ?", {player, name});
        if (!row) return std::nullopt;
        return ReadTrusted<Record>(name, row->Text(0));
    }

    template <class Record>
    void Store(const std::string& name, const Record& record) const {
        database.Execute("REPLACE INTO records VALUES (?, ?, ?)", {player, name, Base::Json::Write(record)});
    }

private:
    /// Keeps the server's own bad text from being blamed on the request.
    template <class Record>
    static Record ReadTrusted(const std::string& name, std::string_view text) {
        try {
            return Base::Json::Read<Record>(text);
        } catch (const Base::Json::ParseError& error) {
            throw ScriptFailure(name + ": " + error.Message());
        }
    }
};

struct NoFields {
    DESCRIBE(NoFields, ())
};

/// Operations or cloud functions by name, from the JSON of a request to that of its reply.
class Handlers {
public:
    using Handler = std::function<std::string(const Call& call, std::string_view json)>;

    /// A request that does not fit `Request` never reaches `serve`: it throws `Json::ParseError`.
    template <class Reply, class Request>
    void Add(std::string name, Reply (*serve)(const Call&, const Request&)) {
        handlers_[std::move(name)] = [serve](const Call& call, std::string_view json) {
            return Base::Json::Write(serve(call, Base::Json::Read<Request>(json)));
        };
    }

    template <class Reply>
    void Add(std::string name, Reply (*serve)(const Call&)) {
        handlers_[std::move(name)] = [serve](const Call& call, std::string_view) {
            return Base::Json::Write(serve(call));
        };
    }

    const Handler* Find(std::string_view name) const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

/// The first item whose `id` is the given one, or null.
template <class Items>
auto* FindById(Items& items, std::string_view id) {
    const auto item = std::ranges::find_if(items, [id](const auto& candidate) { return candidate.id == id; });
    return item == items.end() ? nullptr : &*item;
}

}  // namespace Sandbox
