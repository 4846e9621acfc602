/*
 * Builds the faults that tests and switches hand to the transport. Most factories keep the request
 * from the server and supply a finished reply, while Trickled and AfterServing return changed
 * copies, so that they can be chained onto another fault.
 */
#include "sandbox/web/Fault.h"

#include <limits>

namespace Sandbox {

using Engine::HttpResponse;

Fault Fault::RequestLost() {
    return {false, HttpResponse::Failed(Engine::HttpFailure::kNoConnection)};
}

Fault Fault::ReplyLost() {
    // Unlike RequestLost, the server still acts on the request; only its reply is replaced.
    return {true, HttpResponse::Failed("The connection was lost")};
}

Fault Fault::Silence() {
    // An endless delay passes every finite time-out, and the transport then supplies the time-out
    // failure itself, so no reply is set.
    return {false, std::nullopt, std::numeric_limits<double>::infinity()};
}

Fault Fault::Delay(double seconds) {
    return {.delaySeconds = seconds};
}

Fault Fault::Reply(int status, std::string body) {
    return {false, HttpResponse{.status = status, .body = std::move(body)}};
}

Fault Fault::Refusal(ApiError code) {
    return {false, Envelope::Failure(code, "Refused: " + Base::EnumName(code))};
}

Fault Fault::Garbage() {
    // The bytes 0xff and 0xfe never occur in UTF-8, so the body is neither JSON nor valid text.
    return Reply(200, "<html><body>Please sign in to use this network \xff\xfe</body></html>");
}

Fault Fault::WrongTypes() {
    return Reply(200, R"({"code":"200","status":7,"data":[true]})");
}

Fault Fault::Data(std::string json) {
    return {false, Envelope::Success(std::move(json))};
}

Fault Fault::FunctionResult(std::string json) {
    return {false, Envelope::FunctionResult("", std::move(json))};
}

Fault Fault::ScriptError(std::string error) {
    return {false, Envelope::ScriptError("", std::move(error), "The script failed")};
}

Fault Fault::Trickled(double pace, double pause) const {
    Fault trickled = *this;
    trickled.bytesPerSecond = pace;
    trickled.pauseSeconds = pause;
    return trickled;
}

Fault Fault::AfterServing() const {
    Fault served = *this;
    served.reachesServer = true;
    return served;
}

}  // namespace Sandbox
