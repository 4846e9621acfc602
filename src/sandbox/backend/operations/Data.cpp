/*
 * Serves two stores of named values: the title's data, which is only read here, and the calling
 * player's own data, which can also be updated. Both reads take the same list of wanted keys, and
 * an update raises a version number kept in the player's row.
 */
#include <vector>

#include "sandbox/backend/operations/Operations.h"

namespace Sandbox {
namespace {

struct KeysRequest {
    std::vector<std::string> Keys;
    DESCRIBE(KeysRequest, (), Keys)

    /// No keys at all ask for everything.
    bool Wants(const std::string& key) const { return Keys.empty() || std::ranges::count(Keys, key) > 0; }
};

struct TitleDataReply {
    TitleData Data;
    DESCRIBE(TitleDataReply, (), Data)
};

struct UserDataReply {
    struct Entry {
        std::string Value;
        std::string Permission;
        DESCRIBE(Entry, (), Value, Permission)
    };

    std::map<std::string, Entry> Data;
    DESCRIBE(UserDataReply, (), Data)
};

struct UpdateRequest {
    std::map<std::string, std::string> Data;
    // One permission covers all the keys of an update, so writing a Public key again with the
    // default turns it Private.
    std::string Permission = "Private";
    DESCRIBE(UpdateRequest, (), Data, Permission)
};

struct UpdateReply {
    std::int64_t DataVersion = 0;
    DESCRIBE(UpdateReply, (), DataVersion)
};

TitleDataReply GetTitleData(const Call& call, const KeysRequest& request) {
    // The reply holds its data by value, so erasing the unwanted entries leaves the title's own
    // data whole.
    TitleDataReply reply{call.Title()};
    std::erase_if(reply.Data, [&](const auto& entry) { return !request.Wants(entry.first); });
    return reply;
}

UserDataReply GetUserData(const Call& call, const KeysRequest& request) {
    UserDataReply reply;
    for (const auto& row :
         call.database.Query("SELECT key, value, permission FROM user_data WHERE player = ?", {call.player})) {
        // A wanted key that is not stored is simply absent from the reply.
        if (request.Wants(row.Text(0))) reply.Data[row.Text(0)] = {row.Text(1), row.Text(2)};
    }
    return reply;
}

UpdateReply UpdateUserData(const Call& call, const UpdateRequest& request) {
    Require(request.Permission == "Public" || request.Permission == "Private", "Unknown permission");
    for (const auto& [key, value] : request.Data) {
        RequireName(key);
        call.database.Execute("REPLACE INTO user_data VALUES (?, ?, ?, ?)",
                              {call.player, key, value, request.Permission});
    }
    // Raises the version once per request, not per key: three keys written at version 4 give 5.
    // RETURNING reads the new number in the same statement.
    const auto version = call.database.Query(
        "UPDATE players SET data_version = data_version + 1 WHERE id = ? RETURNING data_version", {call.player});
    return {version.at(0).Int(0)};
}

}  // namespace

void AddDataOperations(Handlers& operations) {
    operations.Add("GetTitleData", GetTitleData);
    operations.Add("GetUserData", GetUserData);
    operations.Add("UpdateUserData", UpdateUserData);
}

}  // namespace Sandbox
