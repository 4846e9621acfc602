#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "base/errors/Error.h"
#include "engine/net/HttpMessages.h"
#include "monetization/crosspromo/async/Task.h"

namespace Plugins::RecommendedGamesBlock::Scripts::Api {

/// No reply came.
struct ConnectionError : ErrorKind<ConnectionError, IoError> {
    using ErrorKind::ErrorKind;
};

using NamedValues = std::vector<std::pair<std::string, std::string>>;

/// The parts of the address are joined as they are, without escaping.
struct RequestParameters {
    std::string MethodType = "GET";
    std::string RequestSuffix;
    std::vector<std::string> UrlParameters;
    NamedValues QueryStringParameters;
    NamedValues Headers;
    /// JSON text.
    std::optional<std::string> Body;
};

struct FormPart {
    std::string name;
    std::string content;
    /// None for a plain field; a file's may be empty.
    std::optional<std::string> fileName;
    /// Empty for none: a file then goes as "application/octet-stream".
    std::string contentType;
};

struct MultipartRequestParameters {
    std::string MethodType = "POST";
    std::string RequestSuffix;
    std::vector<FormPart> FormDataContent;
    NamedValues Headers;
};

/// The requests to the cross-promotion service. A task fails with `ConnectionError` when it is cancelled or has had no
/// reply for 30 seconds, and with `InvalidOperationError` before `InitializeClient`. Nothing is retried or logged.
namespace RequestProcessor {

inline constexpr char JsonMediaTypeHeader[] = "application/json";
inline constexpr char MultipartFormData[] = "multipart/form-data";

/// Sets the base address for the rest of the run. An empty one changes nothing.
void InitializeClient(const std::string& apiUrl);

/// An error status is a reply like any other.
Task<HttpResponse> AsyncRequest(std::stop_token cancellation, RequestParameters parameters);
Task<HttpResponse> AsyncMultiPartRequest(std::stop_token cancellation, MultipartRequestParameters parameters);

/// Sends none of the service's headers, and fails on an error status too. A download is kept while its bytes keep
/// coming: it fails once none has come for 30 seconds, or once it takes longer than its size allows on a slow link.
Task<std::string> DownloadData(std::string uri);

/// Cancels the requests under way, but no download.
void StopAllOngoingRequests();

}  // namespace RequestProcessor
}  // namespace Plugins::RecommendedGamesBlock::Scripts::Api
