/*
 * Logs players in and recognises them on later calls. Either login turns its credentials into a
 * Link and passes it to LogIn, which finds or creates the player, opens a session and replies with
 * a ticket. Authenticate takes such a ticket, finds its session by digest and fills in the call's
 * player and title, on which the other operations rely.
 */
#include <fmt/format.h>

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "sandbox/backend/operations/Accounts.h"
#include "sandbox/backend/operations/Operations.h"

namespace Sandbox {
namespace {

/// Besides its age, a ticket ends when its player has logged in this many times since.
constexpr int kSessionsPerPlayer = 64;

struct LoginRequest {
    struct Wanted {
        bool GetPlayerProfile = false;
        bool GetUserAccountInfo = false;
        DESCRIBE(Wanted, (), GetPlayerProfile, GetUserAccountInfo)
    };

    std::string TitleId;
    std::string CustomId;
    std::string AccessToken;
    bool CreateAccount = false;
    Wanted InfoRequestParameters;
    DESCRIBE(LoginRequest, (), TitleId, CustomId, AccessToken, CreateAccount, InfoRequestParameters)
};

struct LoginReply {
    struct Social {
        std::string FacebookId;
        std::string FullName;
        DESCRIBE(Social, (), FacebookId, FullName)
    };
    struct Account {
        std::optional<Social> FacebookInfo;
        DESCRIBE(Account, (), FacebookInfo)
    };
    struct Payload {
        std::optional<Profile> PlayerProfile;
        std::optional<Account> AccountInfo;
        DESCRIBE(Payload, (), PlayerProfile, AccountInfo)
    };

    std::string SessionTicket;
    std::string PlayFabId;
    bool NewlyCreated = false;
    Payload InfoResultPayload;
    DESCRIBE(LoginReply, (), SessionTicket, PlayFabId, NewlyCreated, InfoResultPayload)
};

/// The database holds digests only, so a copy of it opens no session.
std::string DigestOf(std::string_view ticket) {
    return Base::ToHex(Base::Sha1(ticket));
}

// Both draw until they find what is unused: a seeded generator repeats itself when the backend is made again.
std::string CreatePlayer(const Call& call) {
    while (true) {
        std::string player = fmt::format("{:016X}", call.randomBits());
        // The insert reports 1 only for a new row; 0 means that the id is taken, and another is
        // drawn.
        if (call.database.Execute("INSERT OR IGNORE INTO players (id) VALUES (?)", {player}) == 1) return player;
    }
}

std::string OpenSession(const Call& call, const std::string& player, const std::string& title) {
    // Skips the newest 63 sessions and deletes the rest, so that the one added below makes 64.
    // SQLite takes an OFFSET only after a LIMIT, and -1 sets no limit.
    call.database.Execute(
        "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET "
        "?)",
        {player, kSessionsPerPlayer - 1});
    while (true) {
        std::string ticket;
        // Each draw is padded to 16 hex digits, so three of them make a ticket of 48 characters.
        for (int word = 0; word < 3; ++word) ticket += fmt::format("{:016x}", call.randomBits());
        const int added =
            call.database.Execute("INSERT OR IGNORE INTO sessions (digest, player, title, opened) VALUES (?, ?, ?, ?)",
                                  {DigestOf(ticket), player, title, call.now});
        // The only time the ticket itself is handed out; afterwards it can be matched by its
        // digest but not read back.
        if (added == 1) return ticket;
    }
}

LoginReply LogIn(const Call& call, const LoginRequest& request, const Link& link, bool mayCreate) {
    // The title and the owner are checked before anything is written, so a login refused here
    // creates no player and no session.
    if (!call.settings.titles.contains(request.TitleId)) throw ApiRefusal(ApiError::InvalidTitleId, "Unknown title");
    const std::optional<std::string> owner = link.Owner(call);
    if (!owner && !mayCreate) throw ApiRefusal(ApiError::AccountNotFound, "No account is linked to this login");

    const std::string player = owner ? *owner : CreatePlayer(call);
    // For a new player this makes the link that the next login will find; for a known one it
    // writes the same owner again.
    link.GiveTo(call, player);

    LoginReply reply{OpenSession(call, player, request.TitleId), player, !owner};
    LoginReply::Payload& payload = reply.InfoResultPayload;
    if (request.InfoRequestParameters.GetPlayerProfile) payload.PlayerProfile = ProfileOf(call, player);
    if (request.InfoRequestParameters.GetUserAccountInfo) {
        // Set even for a player without a social account, whose reply then has account info with
        // no FacebookInfo in it.
        payload.AccountInfo = LoginReply::Account();
        if (const SocialAccount* social = SocialAccountOf(call, player)) {
            payload.AccountInfo->FacebookInfo = LoginReply::Social{social->id, social->name};
        }
    }
    return reply;
}

LoginReply LogInWithCustomId(const Call& call, const LoginRequest& request) {
    return LogIn(call, request, Link::Secret("custom", request.CustomId), request.CreateAccount);
}

LoginReply LogInWithSocialAccount(const Call& call, const LoginRequest& request) {
    // Never creates a player: the social account must have been linked by a player who got in
    // another way.
    return LogIn(call, request, Link::Social(SocialAccountFor(call, request.AccessToken).id), false);
}

}  // namespace

void AddLogins(Handlers& logins) {
    logins.Add("LoginWithCustomID", LogInWithCustomId);
    logins.Add("LoginWithFacebook", LogInWithSocialAccount);
}

void Authenticate(Call& call, std::string_view ticket) {
    const auto session =
        call.database.QueryFirst("SELECT player, title, opened FROM sessions WHERE digest = ?", {DigestOf(ticket)});
    // A session also stops working when its title is no longer in the settings.
    if (!session || !call.settings.titles.contains(session->Text(1))) {
        throw ApiRefusal(ApiError::NotAuthenticated, "The session ticket is missing or not valid");
    }
    // Age runs from the login, and use does not extend it. With a lifetime of 3600, a session
    // opened at 1000 still works at 4599 and has ended at 4600.
    if (call.now - session->Int(2) >= call.settings.sessions.ticketLifetimeSeconds) {
        throw ApiRefusal(ApiError::NotAuthenticated, "The session has ended; log in again");
    }
    // Filled in only after both checks, so a refused ticket leaves the call's player and title
    // untouched.
    call.player = session->Text(0);
    call.title = session->Text(1);
}

}  // namespace Sandbox
