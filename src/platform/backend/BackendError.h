#pragma once

#include <string>

#include "base/types/Describe.h"

namespace Platform::Backend {

/// The hosted service has many more; `EnumName` gives those as their number.
enum class ErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    InvalidRequest = 1071,
    NotAuthenticated = 1074,
    /// Also stands for no connection, a time-out, and a reply that is not the backend's.
    ServiceUnavailable = 1123,
    AccountDeleted = 1322,
};
DESCRIBE_ENUM(ErrorCode, InvalidParams, AccountNotFound, InvalidTitleId, AccountAlreadyLinked,
              LinkedAccountAlreadyClaimed, InvalidFacebookToken, AccountNotLinked, InvalidRequest, NotAuthenticated,
              ServiceUnavailable, AccountDeleted)

/// Why an operation failed.
struct BackendError {
    ErrorCode code;
    std::string message;
    /// The app's own verdict, not the backend's: the player that the call was made for is no longer the one logged in
    /// (a logout or a login as someone else came first), so its answer is not given.
    bool notLoggedIn = false;

    std::string CodeName() const { return Base::EnumName(code); }
    std::string ToString() const { return CodeName() + ": " + message; }
};

}  // namespace Platform::Backend
