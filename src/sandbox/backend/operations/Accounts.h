#pragma once

#include <optional>
#include <string>

#include "sandbox/backend/Call.h"

namespace Sandbox {

/// What any player may know of another.
struct Profile {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    DESCRIBE(Profile, (), PlayerId, DisplayName, AvatarUrl)
};

/// Refuses the call when there is no such player.
Profile ProfileOf(const Call& call, const std::string& player);

/// A way into an account. Each belongs to at most one player.
struct Link {
    std::string kind;
    std::string key;

    /// An identifier that is enough to log in, so only its digest is kept.
    static Link Secret(std::string kind, const std::string& identifier);
    static Link Social(const std::string& socialId);

    std::optional<std::string> Owner(const Call& call) const;
    /// Refuses the call when the link is another player's.
    void GiveTo(const Call& call, const std::string& player) const;
};

/// Refuses the call when the social network does not know the token.
const SocialAccount& SocialAccountFor(const Call& call, const std::string& accessToken);
/// Null when the player has linked none.
const SocialAccount* SocialAccountOf(const Call& call, const std::string& player);

}  // namespace Sandbox
