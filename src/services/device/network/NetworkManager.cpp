/*
 * Sends every request through Fetch, which turns the engine's reply into a promise that rejects on
 * a failed or empty response. Image downloads add decoding and a cache by address, and raw
 * downloads add a routine that passes progress on frame by frame.
 */
#include "services/device/network/NetworkManager.h"

#include <utility>

#include "engine/net/Http.h"

namespace VantorFramework::Network {
namespace {

constexpr char kEmptyResponse[] = "Empty response";

// Parameters are taken by value because the coroutine outlives the DownloadRaw call that starts
// it. Each frame it compares the latest progress with what it last told and reports only a
// difference, so several updates within a frame become one report. It stops once the promise
// settles, so the last step may go untold.
Routine ReportProgress(Promise<std::string> promise, std::shared_ptr<const HttpProgress> latest,
                       std::function<void(std::int64_t)> progressBytes) {
    HttpProgress told;
    while (promise.IsPending()) {
        if (progressBytes && latest->receivedBytes != told.receivedBytes) progressBytes(latest->receivedBytes);
        if (latest->Fraction() != told.Fraction()) promise.ReportProgress(latest->Fraction());
        told = *latest;
        co_yield NextFrame{};
    }
}

}  // namespace

IPromise<std::string> NetworkManager::Get(const std::string& url, int timeoutSeconds) {
    return Fetch({.url = url, .timeoutSeconds = static_cast<double>(timeoutSeconds)});
}

IPromise<std::shared_ptr<Texture>> NetworkManager::DownloadImage(const std::string& url) {
    using ImagePromise = Promise<std::shared_ptr<Texture>>;
    if (const auto known = downloadedTextures_.find(url); known != downloadedTextures_.end()) {
        return ImagePromise::Resolved(known->second);
    }

    // Fetch yields bytes and the caller wants a texture, hence a second promise. Each path below
    // has to settle it, or the caller would wait forever.
    const auto promise = ImagePromise::Create();
    Fetch(HttpRequest::Download(url))
        .Done([this, url, promise](const std::string& bytes) {
            const std::shared_ptr<Texture> texture = Texture::Decode(bytes);
            if (!texture) return promise.Reject(Error(kEmptyResponse));
            // Failures are not kept, so the next call for the same address fetches it again.
            downloadedTextures_.emplace(url, texture);
            promise.Resolve(texture);
        })
        .Catch([promise](const ErrorPtr& error) { promise.Reject(error); });
    return promise;
}

IPromise<std::string> NetworkManager::DownloadRaw(const std::string& url,
                                                  std::function<void(std::int64_t)> progressBytes) {
    // Shared by the transport's callback, which writes it, and the routine, which reads it.
    const auto latest = std::make_shared<HttpProgress>();
    const Promise<std::string> promise =
        Fetch(HttpRequest::Download(url), [latest](HttpProgress progress) { *latest = progress; });
    StartRoutine(ReportProgress(promise, latest, std::move(progressBytes)));
    return promise;
}

Promise<std::string> NetworkManager::Fetch(HttpRequest request, HttpProgressCallback onProgress) {
    const auto promise = Promise<std::string>::Create();
    const auto settle = [promise](HttpResponse response) {
        if (!response.Succeeded()) {
            promise.Reject(Error(response.ErrorText()));
        } else if (response.body.empty()) {
            promise.Reject(Error(kEmptyResponse));
        } else {
            promise.Resolve(std::move(response.body));
        }
    };
    Http::Send(std::move(request), Bind(settle), std::move(onProgress));
    return promise;
}

}  // namespace VantorFramework::Network
