/*
 * Manages the links that lead into an account, along with a player's display name and avatar. The
 * linking handlers build a Link and hand it to GiveTo, which refuses one that another player owns.
 * Links are rows with a kind and a key: the key is a digest for custom and device identifiers, and
 * the plain id for social accounts. Logins and leaderboards use the same functions to get from a
 * link to its player.
 */
#include "sandbox/backend/operations/Accounts.h"

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/text/Unicode.h"
#include "sandbox/backend/operations/Operations.h"

namespace Sandbox {
namespace {

constexpr char kSocial[] = "social";

// Shared by all the linking handlers, each of which reads only the field for its own kind of link.
struct LinkRequest {
    std::string CustomId;
    std::string AccessToken;
    std::string AndroidDeviceId;
    std::string DeviceId;
    DESCRIBE(LinkRequest, (), CustomId, AccessToken, AndroidDeviceId, DeviceId)
};

struct NameRecord {
    std::string DisplayName;
    DESCRIBE(NameRecord, (), DisplayName)
};

struct ProfileRequest {
    std::string PlayFabId;
    DESCRIBE(ProfileRequest, (), PlayFabId)
};

struct ProfileReply {
    Profile PlayerProfile;
    DESCRIBE(ProfileReply, (), PlayerProfile)
};

NoFields LinkCustomId(const Call& call, const LinkRequest& request) {
    Link::Secret("custom", request.CustomId).GiveTo(call, call.player);
    return {};
}

NoFields LinkAndroidDevice(const Call& call, const LinkRequest& request) {
    Link::Secret("android", request.AndroidDeviceId).GiveTo(call, call.player);
    return {};
}

NoFields LinkIosDevice(const Call& call, const LinkRequest& request) {
    Link::Secret("ios", request.DeviceId).GiveTo(call, call.player);
    return {};
}

NoFields LinkSocialAccount(const Call& call, const LinkRequest& request) {
    const SocialAccount& account = SocialAccountFor(call, request.AccessToken);
    // Linking the same account a second time is refused as well, since the check asks only whether
    // the player has one.
    if (SocialAccountOf(call, call.player)) {
        throw ApiRefusal(ApiError::AccountAlreadyLinked, "The player has a social account already");
    }
    Link::Social(account.id).GiveTo(call, call.player);
    // The avatar is copied into the player's row, where ProfileOf reads it; unlinking has to empty
    // it again.
    call.database.Execute("UPDATE players SET avatar = ? WHERE id = ?", {account.avatarUrl, call.player});
    return {};
}

NoFields UnlinkSocialAccount(const Call& call, const NoFields&) {
    // The number of deleted rows doubles as the check that there was something to unlink.
    if (call.database.Execute("DELETE FROM links WHERE kind = ? AND player = ?", {kSocial, call.player}) == 0) {
        throw ApiRefusal(ApiError::AccountNotLinked, "The player has no social account");
    }
    call.database.Execute("UPDATE players SET avatar = '' WHERE id = ?", {call.player});
    return {};
}

NameRecord SetDisplayName(const Call& call, const NameRecord& request) {
    // Counted in UTF-16 units, so a character beyond the basic plane, as most emoji are, counts as
    // two: one letter and one such emoji make 3 and pass.
    const std::size_t length = Base::Utf16Length(request.DisplayName);
    Require(length >= 3 && length <= 25, "A display name has 3 to 25 characters");
    call.database.Execute("UPDATE players SET name = ? WHERE id = ?", {request.DisplayName, call.player});
    return request;
}

ProfileReply GetProfile(const Call& call, const ProfileRequest& request) {
    // An empty id asks for the caller's own profile.
    return {ProfileOf(call, request.PlayFabId.empty() ? call.player : request.PlayFabId)};
}

}  // namespace

Profile ProfileOf(const Call& call, const std::string& player) {
    const auto row = call.database.QueryFirst("SELECT name, avatar FROM players WHERE id = ?", {player});
    if (!row) throw ApiRefusal(ApiError::AccountNotFound, "No such player");
    return {player, row->Text(0), row->Text(1)};
}

Link Link::Secret(std::string kind, const std::string& identifier) {
    // Checked before hashing, as an empty identifier would give one valid digest that everyone who
    // sent none would share.
    RequireName(identifier);
    // The kind is stored beside the digest, so the same text used as a custom id and as a device
    // id makes two separate links.
    return {std::move(kind), Base::ToHex(Base::Sha1(identifier))};
}

// The id is kept readable because SocialAccountOf reads the key back to find the account, which a
// digest would not allow.
Link Link::Social(const std::string& socialId) {
    return {kSocial, socialId};
}

// Empty when the link belongs to nobody yet, which LogIn takes as the case for a new player.
std::optional<std::string> Link::Owner(const Call& call) const {
    const auto row = call.database.QueryFirst("SELECT player FROM links WHERE kind = ? AND key = ?", {kind, key});
    if (!row) return std::nullopt;
    return row->Text(0);
}

void Link::GiveTo(const Call& call, const std::string& player) const {
    // An unowned link counts as the player's own here, so it passes, and so does giving a link
    // again to the player who has it.
    if (Owner(call).value_or(player) != player) {
        throw ApiRefusal(ApiError::LinkedAccountAlreadyClaimed, "That is linked to another player");
    }
    call.database.Execute("REPLACE INTO links VALUES (?, ?, ?)", {kind, key, player});
}

// The reference points into the call's settings and is good only as long as they are.
const SocialAccount& SocialAccountFor(const Call& call, const std::string& accessToken) {
    const auto& accounts = call.settings.socialAccounts;
    const auto account = std::ranges::find(accounts, accessToken, &SocialAccount::accessToken);
    if (account == accounts.end()) throw ApiRefusal(ApiError::InvalidFacebookToken, "Unknown access token");
    return *account;
}

const SocialAccount* SocialAccountOf(const Call& call, const std::string& player) {
    const auto row = call.database.QueryFirst("SELECT key FROM links WHERE kind = ? AND player = ?", {kSocial, player});
    return row ? FindById(call.settings.socialAccounts, row->Text(0)) : nullptr;
}

void AddAccountOperations(Handlers& operations) {
    operations.Add("LinkCustomID", LinkCustomId);
    operations.Add("LinkAndroidDeviceID", LinkAndroidDevice);
    operations.Add("LinkIOSDeviceID", LinkIosDevice);
    operations.Add("LinkFacebookAccount", LinkSocialAccount);
    operations.Add("UnlinkFacebookAccount", UnlinkSocialAccount);
    operations.Add("UpdateUserTitleDisplayName", SetDisplayName);
    operations.Add("GetPlayerProfile", GetProfile);
}

}  // namespace Sandbox
