#pragma once

#include <string>
#include <string_view>

#include "sandbox/backend/Call.h"
#include "sandbox/backend/Envelope.h"

namespace Sandbox {

/// The operations that need no session.
void AddLogins(Handlers& logins);

void AddAccountOperations(Handlers& operations);
void AddDataOperations(Handlers& operations);
void AddLeaderboardOperations(Handlers& operations);

/// Fills in the call's player and title from a session ticket, or refuses it.
void Authenticate(Call& call, std::string_view ticket);

inline void Require(bool met, const char* complaint) {
    if (!met) throw ApiRefusal(ApiError::InvalidParams, complaint);
}

/// For identifiers, keys and the names of statistics.
inline void RequireName(const std::string& name) {
    constexpr std::size_t kLongest = 200;
    Require(!name.empty() && name.size() <= kLongest, "An identifier or a key is missing or too long");
}

}  // namespace Sandbox
