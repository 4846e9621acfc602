#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/types/Describe.h"

namespace Sandbox {

/// Texts by key. Clients may read all of it.
using TitleData = std::map<std::string, std::string>;

/// A member of the pretended social network.
struct SocialAccount {
    std::string accessToken;
    std::string id;
    std::string name;
    std::string avatarUrl;
    /// Other members' ids.
    std::vector<std::string> friends;
    DESCRIBE(SocialAccount, (), accessToken, id, name, avatarUrl, friends)
};

/// How the backend treats its players' sessions.
struct SessionRules {
    /// On the backend's own clock. A session ticket this many seconds old is refused as not authenticated, and its
    /// player has to log in again. Shortening it ends the older tickets at once.
    std::int64_t ticketLifetimeSeconds = 24 * 60 * 60;
    DESCRIBE(SessionRules, (), ticketLifetimeSeconds)
};

/// What the backend is set up with. All titles share their players, and differ only in their title data.
struct BackendSettings {
    static constexpr char kMainTitle[] = "SANDBOX";

    SessionRules sessions;
    std::map<std::string, TitleData> titles;
    std::vector<SocialAccount> socialAccounts;

    /// Reads "sessions.json", "social.json" and "titles/<title id>/<key>.json". The files of another title are laid
    /// over the main title's: their lists add to its lists, and their other values replace its values. Throws an error
    /// that names a file that is missing or broken.
    static BackendSettings Load(const std::filesystem::path& folder);
};

}  // namespace Sandbox
