#pragma once

#include <optional>
#include <string>

#include "engine/net/HttpMessages.h"
#include "sandbox/backend/Envelope.h"

namespace Sandbox {

/// What goes wrong with one request. As constructed, nothing does.
struct Fault {
    bool reachesServer = true;
    /// What the app gets in place of the server's reply.
    std::optional<Engine::HttpResponse> reply;
    /// Of real time. The server acts at once; a reply held back for the request's time-out is lost.
    double delaySeconds = 0;
    /// The pace at which the reply's body comes, in bytes a second of real time; 0 for all at once.
    double bytesPerSecond = 0;
    /// How long the body stops half-way.
    double pauseSeconds = 0;

    /// These three fail as a broken connection does: soon, or for the last at the request's time-out.
    static Fault RequestLost();
    static Fault ReplyLost();
    static Fault Silence();

    static Fault Delay(double seconds);

    /// The server never sees a request with one of the rest, unless it is made `AfterServing`.
    static Fault Reply(int status, std::string body);
    static Fault Refusal(ApiError code);
    /// HTTP 503.
    static Fault Unavailable() { return Refusal(ApiError::ServiceUnavailable); }
    /// HTTP 200 with the kind of page that a hotel's network sends.
    static Fault Garbage();
    /// JSON in which every field has the wrong type.
    static Fault WrongTypes();
    /// A success whose `data` is this JSON.
    static Fault Data(std::string json);
    /// A cloud function that returned this JSON; with an empty text, nothing.
    static Fault FunctionResult(std::string json);
    static Fault ScriptError(std::string error = "JavascriptException");

    /// The same reply, its body coming at this pace after the first byte, with a stop half-way. The request's time-out
    /// cuts it off as it would over a network.
    Fault Trickled(double pace, double pause = 0) const;

    /// The same reply, given in place of the one that the server made after it served the request: what it did stands,
    /// and the app never learns it.
    Fault AfterServing() const;
};

}  // namespace Sandbox
