#pragma once

#include <string>
#include <string_view>

#include "base/errors/Error.h"
#include "base/types/Describe.h"
#include "engine/net/HttpMessages.h"

namespace Sandbox {

enum class ApiError {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    InvalidRequest = 1071,
    NotAuthenticated = 1074,
    ServiceUnavailable = 1123,
    AccountDeleted = 1322,
};
DESCRIBE_ENUM(ApiError, InvalidParams, AccountNotFound, InvalidTitleId, AccountAlreadyLinked,
              LinkedAccountAlreadyClaimed, InvalidFacebookToken, AccountNotLinked, InvalidRequest, NotAuthenticated,
              ServiceUnavailable, AccountDeleted)

/// Ends an operation with an error reply, and takes back what it changed.
struct ApiRefusal : Base::ErrorKind<ApiRefusal> {
    ApiRefusal(ApiError code, std::string message) : ErrorKind(std::move(message)), code(code) {}

    ApiError code;
};

/// The forms of the backend's replies. Arguments named `json` are JSON text.
namespace Envelope {

Engine::HttpResponse Success(std::string json);
Engine::HttpResponse Failure(ApiError code, std::string message);

/// A cloud function that ran to its end, and one that did not: to HTTP both are a success.
Engine::HttpResponse FunctionResult(std::string function, std::string json);
Engine::HttpResponse ScriptError(std::string function, std::string error, std::string message);

}  // namespace Envelope
}  // namespace Sandbox
