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
    /// The pace that a download is allowed on a weak mobile link, beyond which its size may not stretch it.
    static constexpr double kSlowestDownloadBytesPerSecond = 4 << 10;

    /// A GET of a file, which may be large and come slowly: see `slowestBytesPerSecond`.
    static HttpRequest Download(std::string url) {
        return {.url = std::move(url), .slowestBytesPerSecond = kSlowestDownloadBytesPerSecond};
    }

    std::string method = "GET";
    /// An http or https address. Only a GET follows redirects, so a body is never handed on to another host.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, or for a silence in a download. No request waits for ever: 0 or less stands for the
    /// default.
    double timeoutSeconds = kDefaultTimeoutSeconds;
    /// 0 for an exchange that the time-out bounds as a whole. Above 0 for a download, which is kept while bytes keep
    /// coming: it fails once none has come for the time-out, or once it has lasted the time-out longer than its reply
    /// takes at this pace (by the size announced, else by `maxReplyBytes`).
    double slowestBytesPerSecond = 0;
    /// A longer reply fails the request.
    std::size_t maxReplyBytes = 64 << 20;
    /// Once a stop is requested, the request fails with `HttpFailure::kAborted`.
    std::stop_token cancellation;

    double Timeout() const { return timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds; }
    bool IsDownload() const { return slowestBytesPerSecond > 0; }
    /// How long the whole exchange may last for a reply of this many bytes, 0 or less standing for a size not known.
    double WholeLimit(std::int64_t replyBytes) const;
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
