#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

struct HttpRequest {
    static constexpr double kDefaultTimeoutSeconds = 30;

    std::string method = "GET";
    /// An http or https address. Only a GET follows redirects, so a body is never handed on to another host.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange. No request waits for ever: 0 or less stands for the default.
    double timeoutSeconds = kDefaultTimeoutSeconds;
    /// A longer reply fails the request.
    std::size_t maxReplyBytes = 64 << 20;
    /// Once a stop is requested, the request fails with `HttpFailure::kAborted`.
    std::stop_token cancellation;

    double Timeout() const { return timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds; }
    /// The value of the first header with this name, in any letter case; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

/// The texts of `HttpResponse::failure` that do not depend on the transport.
namespace HttpFailure {
inline constexpr char kTimeout[] = "Request timeout";
inline constexpr char kAborted[] = "Request aborted";
inline constexpr char kNoConnection[] = "Cannot connect to destination host";
inline constexpr char kTooLarge[] = "The reply is too large";
}  // namespace HttpFailure

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string contentType;
    std::string body;
    /// Why no reply came; empty when one did, whatever its status.
    std::string failure;

    static HttpResponse Failed(std::string why) { return {.failure = std::move(why)}; }

    bool IsNetworkError() const { return !failure.empty(); }
    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
    /// The failure, or "HTTP 404" for an error status; empty on success.
    std::string ErrorText() const;
};

struct HttpProgress {
    std::int64_t receivedBytes = 0;
    /// 0 when the server did not say.
    std::int64_t totalBytes = 0;

    /// From 0 to 1; 0 while the total is unknown.
    float Fraction() const;
};

}  // namespace Engine
