/*
 * Builds the HTTP responses of the backend, each a JSON body that repeats the HTTP status beside
 * its payload or error. Payloads arrive as JSON text and are put in as they are. The outcome of a
 * cloud function is first written as an inner document and then passed through Success, so a
 * failed script still travels with status 200.
 */
#include "sandbox/backend/Envelope.h"

#include "base/json/Json.h"

namespace Sandbox::Envelope {
namespace {

constexpr char kJsonType[] = "application/json";

struct Status {
    int code = 0;
    std::string status;
    DESCRIBE(Status, (), code, status)
};

struct SuccessBody : Status {
    // Already JSON; as a plain string it would be quoted and escaped a second time.
    Base::RawJson data;
    DESCRIBE(SuccessBody, (Status), data)
};

struct FailureBody : Status {
    std::string error;
    ApiError errorCode{};
    std::string errorMessage;
    DESCRIBE(FailureBody, (Status), error, errorCode, errorMessage)
};

struct FinishedScript {
    std::string FunctionName;
    Base::RawJson FunctionResult;
    DESCRIBE(FinishedScript, (), FunctionName, FunctionResult)
};

struct FailedScript {
    struct Reason {
        std::string Error;
        std::string Message;
        DESCRIBE(Reason, (), Error, Message)
    };

    std::string FunctionName;
    Reason Error;
    DESCRIBE(FailedScript, (), FunctionName, Error)
};

// Codes not named here fall through to 400, AccountDeleted among them.
Status StatusOf(ApiError code) {
    if (code == ApiError::NotAuthenticated) return {401, "Unauthorized"};
    if (code == ApiError::ServiceUnavailable) return {503, "ServiceUnavailable"};
    return {400, "BadRequest"};
}

}  // namespace

Engine::HttpResponse Success(std::string json) {
    return {200, kJsonType, Base::Json::Write(SuccessBody{{200, "OK"}, {std::move(json)}})};
}

Engine::HttpResponse Failure(ApiError code, std::string message) {
    const FailureBody body{StatusOf(code), Base::EnumName(code), code, std::move(message)};
    // The HTTP status is taken from the body, so the two cannot disagree.
    return {body.code, kJsonType, Base::Json::Write(body)};
}

Engine::HttpResponse FunctionResult(std::string function, std::string json) {
    return Success(Base::Json::Write(FinishedScript{std::move(function), {std::move(json)}}));
}

Engine::HttpResponse ScriptError(std::string function, std::string error, std::string message) {
    // A client learns of the failure from the Error member, not from the HTTP status.
    return Success(Base::Json::Write(FailedScript{std::move(function), {std::move(error), std::move(message)}}));
}

}  // namespace Sandbox::Envelope
