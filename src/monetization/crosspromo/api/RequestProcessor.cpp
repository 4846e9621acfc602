/*
 * Builds requests to the cross-promotion service and sends them as awaitable tasks. The base
 * address and a stop source are shared state, set up by `InitializeClient` and checked before a
 * request is sent. Service requests get their address, headers and body put together, then pass
 * through `SendToService` for cancellation and `Send` for the reply. Downloads go to `Send`
 * directly with an address of their own, so the shared stop source does not reach them.
 */
#include "monetization/crosspromo/api/RequestProcessor.h"

#include <fmt/format.h>

#include "base/crypto/Cipher.h"
#include "base/crypto/Encodings.h"
#include "base/errors/Error.h"
#include "engine/net/Http.h"
#include "engine/runtime/RunState.h"
#include "monetization/crosspromo/async/Completion.h"

namespace Plugins::RecommendedGamesBlock::Scripts::Api::RequestProcessor {
namespace {

// An empty address marks the client as not initialized. Service requests listen to `ongoing`,
// which is replaced each time they are all stopped.
struct ServiceClient {
    std::string baseAddress;
    std::stop_source ongoing;
};

ServiceClient& InitializedClient() {
    auto& client = RunState<ServiceClient>();
    if (client.baseAddress.empty()) throw InvalidOperationError("The cross-promotion client is not initialized");
    return client;
}

// Puts a slash before each parameter, so the suffix needs none at its end: "games" with {"a", "b"}
// becomes "games/a/b", and an empty list adds nothing.
std::string FormingUrlParametersString(const std::vector<std::string>& parameters) {
    std::string text;
    for (const std::string& parameter : parameters) text += "/" + parameter;
    return text;
}

std::string FormingQueryString(const NamedValues& query) {
    std::string text;
    // The text is still empty only for the first pair, which therefore gets the question mark: {a,
    // 1} and {b, 2} give "?a=1&b=2".
    for (const auto& [name, value] : query) text += fmt::format("{}{}={}", text.empty() ? '?' : '&', name, value);
    return text;
}

std::string FormingRequestUri(const std::string& suffix, const std::vector<std::string>& urlParameters = {},
                              const NamedValues& query = {}) {
    return InitializedClient().baseAddress + suffix + FormingUrlParametersString(urlParameters) +
           FormingQueryString(query);
}

/// A name inside the quotes of a part's header. Only what would end the quotes or the line is escaped, as browsers do:
/// a receiver decodes nothing else.
std::string Quoted(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        switch (c) {
            case '"': quoted += "%22"; break;
            case '\r': quoted += "%0D"; break;
            case '\n': quoted += "%0A"; break;
            default: quoted += c;
        }
    }
    return quoted;
}

// The disposition line is left open so that a file name and a type can follow, and the empty line
// then ends the headers. A field "id" with content "7" and boundary "b" gives the lines "--b", the
// disposition, an empty line, "7" and the closing "--b--". Without parts, only the closing line
// remains.
std::string FormBody(const std::vector<FormPart>& parts, const std::string& boundary) {
    std::string body;
    for (const FormPart& part : parts) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, Quoted(part.name));
        std::string_view type = part.contentType;
        if (part.fileName) {
            body += fmt::format("; filename=\"{}\"", Quoted(*part.fileName));
            if (type.empty()) type = "application/octet-stream";
        }
        if (!type.empty()) body += fmt::format("\r\nContent-Type: {}", type);
        body += fmt::format("\r\n\r\n{}\r\n", part.content);
    }
    return body + fmt::format("--{}--\r\n", boundary);
}

Task<HttpResponse> Send(HttpRequest request) {
    // Lives in the task's frame, so it lasts until the reply comes. If the callback runs before
    // the await, the value is already there and the task does not suspend.
    Completion<HttpResponse> reply;
    Http::Send(std::move(request), reply.Callback());
    HttpResponse response = co_await reply;
    if (response.IsNetworkError()) throw ConnectionError(response.failure);
    co_return response;
}

Task<HttpResponse> SendToService(std::stop_token cancellation, HttpRequest request, const char* accepted) {
    // The request takes a single token, so the caller's and the client's are merged into this
    // source. A token that is already stopped triggers it at once. The source and both callbacks
    // must outlive the request, which is why the reply is awaited here instead of handing on the
    // task from `Send`.
    std::stop_source either;
    const auto stop = [&either] { either.request_stop(); };
    const std::stop_callback byCaller(cancellation, stop);
    const std::stop_callback byClient(InitializedClient().ongoing.get_token(), stop);
    request.cancellation = either.get_token();
    request.headers.emplace_back("Accept", accepted);
    co_return co_await Send(std::move(request));
}

}  // namespace

void InitializeClient(const std::string& apiUrl) {
    if (!apiUrl.empty()) RunState<ServiceClient>().baseAddress = apiUrl;
}

Task<HttpResponse> AsyncRequest(std::stop_token cancellation, RequestParameters parameters) {
    HttpRequest request{
        .method = parameters.MethodType,
        .url = FormingRequestUri(parameters.RequestSuffix, parameters.UrlParameters, parameters.QueryStringParameters),
        .headers = parameters.Headers};
    if (parameters.Body) {
        request.body = *parameters.Body;
        request.headers.emplace_back("Content-Type", fmt::format("{}; charset=utf-8", JsonMediaTypeHeader));
    }
    co_return co_await SendToService(cancellation, std::move(request), JsonMediaTypeHeader);
}

Task<HttpResponse> AsyncMultiPartRequest(std::stop_token cancellation, MultipartRequestParameters parameters) {
    // Sixteen random bytes give 32 hexadecimal digits, which are practically certain not to occur
    // in a part's content. The body and the header below must carry the same string.
    const std::string boundary = ToHex(SecureRandomBytes(16));
    HttpRequest request{.method = parameters.MethodType,
                        .url = FormingRequestUri(parameters.RequestSuffix),
                        .headers = parameters.Headers,
                        .body = FormBody(parameters.FormDataContent, boundary)};
    request.headers.emplace_back("Content-Type", fmt::format("{}; boundary={}", MultipartFormData, boundary));
    co_return co_await SendToService(cancellation, std::move(request), MultipartFormData);
}

Task<std::string> DownloadData(std::string uri) {
    // Called only for its exception: the address is already complete, yet a download still
    // requires an initialized client.
    InitializedClient();
    HttpResponse response = co_await Send(HttpRequest::Download(std::move(uri)));
    if (!response.Succeeded()) throw IoError(response.ErrorText());
    co_return std::move(response.body);
}

void StopAllOngoingRequests() {
    // A stopped source cannot be reset, and later requests would be cancelled at once if it
    // stayed. The fresh one is in place before the old one is stopped, so a request started in
    // reaction to the stop is not caught by it.
    std::exchange(RunState<ServiceClient>().ongoing, {}).request_stop();
}

}  // namespace Plugins::RecommendedGamesBlock::Scripts::Api::RequestProcessor
