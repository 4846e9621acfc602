/*
 * Runs HTTP requests side by side on one worker thread, through one libcurl multi handle. `Send`
 * queues a `Transfer` under a mutex and wakes the worker, which starts it, drives it and erases it
 * once it has ended. While the worker runs, the wake-up is the only curl call made from other
 * threads. Each outcome goes through `End`, which reports the first and ignores the rest.
 */
#include "engine/net/CurlTransport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 8;
// Keeps the milliseconds within a 32-bit `long`: a day is 86,400,000 of them.
constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;
constexpr int kIdleMilliseconds = 1000;

bool BreaksLine(std::string_view text) {
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Whether a text in the request would be cut short, or would start a header of its own.
bool IsMalformed(const HttpRequest& request) {
    return BreaksLine(request.method) || BreaksLine(request.url) ||
           std::ranges::any_of(request.headers, [](const auto& h) { return BreaksLine(h.first + h.second); });
}

using Moment = std::chrono::steady_clock::time_point;

double SecondsSince(Moment moment) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - moment).count();
}

/// One request from its sending to its end.
class Transfer {
public:
    // If the stop was requested before this, the callback runs during construction, which does no
    // more than wake the worker. It captures `multi`, not the transfer.
    Transfer(CURLM* multi, HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress)
        : multi_(multi),
          request_(std::move(request)),
          onDone_(std::move(onDone)),
          onProgress_(std::move(onProgress)),
          wakeOnCancel_(request_.cancellation, [multi] { curl_multi_wakeup(multi); }) {}

    ~Transfer() {
        // The handle leaves `multi_` before it is freed, and the header list goes last because the
        // handle points to it. Both frees accept null, as after a malformed request.
        if (easy_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    const CURL* Handle() const { return easy_; }
    bool Ended() const { return ended_; }

    void Start() {
        if (IsMalformed(request_)) return End(HttpResponse::Failed("Malformed request"));
        easy_ = curl_easy_init();
        if (!easy_) return Finish(CURLE_FAILED_INIT);

        // A download's other limits are watched by `EndIfStopped`; this one holds whatever the reply announces.
        const double timeout = std::min(request_.WholeLimit(0), kLongestTimeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // Rounded up, so that a limit below a millisecond does not become 0, which curl takes for
        // no limit.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
        // Without this, curl may use signals for its time-outs, which do not suit a program with
        // several threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // A proxy named in the environment cannot reach this machine's loopback, by either of its names.
        if (request_.url.starts_with("http://127.0.0.1:") || request_.url.starts_with("http://localhost:")) {
            curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        }

        if (request_.method == "GET") {
            curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        } else if (request_.method == "HEAD") {
            curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        } else {
            // Given in bytes, so that a zero byte does not cut the body short. Curl keeps only the
            // pointer to the body, so `request_` has to hold it unchanged until the transfer ends.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
            // The body fields make this a POST; this puts the request's own method in its place.
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        for (const auto& [name, value] : request_.headers) {
            // Curl copies the text, so the temporary string may go.
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    /// Ends a transfer that was cancelled, or a download that has gone silent or is taking longer than its size allows.
    void EndIfStopped() {
        if (request_.cancellation.stop_requested()) return End(HttpResponse::Failed(HttpFailure::kAborted));
        if (!easy_ || !request_.IsDownload()) return;
        curl_off_t announced = 0;
        // Curl gives -1 while the size is unknown, and `WholeLimit` then counts with
        // `maxReplyBytes`.
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (SecondsSince(lastHeardAt_) >= request_.Timeout() ||
            SecondsSince(startedAt_) >= request_.WholeLimit(announced)) {
            End(HttpResponse::Failed(HttpFailure::kTimeout));
        }
    }

    void Finish(CURLcode result) {
        // An error status such as 404 is a success to curl, and goes out as a reply with its
        // status and body.
        if (result != CURLE_OK) return End(HttpResponse::Failed(FailureText(result)));
        long status = 0;
        const char* contentType = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_TYPE, &contentType);
        // The content type belongs to the handle and is null when the reply named none, so it is
        // copied here.
        End({static_cast<int>(status), contentType ? contentType : "", std::move(body_)});
    }

private:
    static const char* FailureText(CURLcode result) {
        switch (result) {
            case CURLE_OPERATION_TIMEDOUT: return HttpFailure::kTimeout;
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_CONNECT: return HttpFailure::kNoConnection;
            // For a transfer still under way, `Receive` refuses only bytes beyond `maxReplyBytes`,
            // so a write error means that.
            case CURLE_WRITE_ERROR: return HttpFailure::kTooLarge;
            default: return curl_easy_strerror(result);
        }
    }

    // Curl calls this on the worker's thread with each piece of the body. The unnamed size is
    // always 1, so `count` is in bytes.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        // Returning less than `count` makes curl fail the transfer. An ended one stays in `multi_`
        // until the round is over, so bytes may still come for it. The body never exceeds the
        // limit, so the subtraction cannot wrap: with a limit of 10 and 8 held, 3 more are
        // refused.
        if (self.ended_ || count > self.request_.maxReplyBytes - self.body_.size()) return 0;
        self.body_.append(bytes, count);
        self.lastHeardAt_ = std::chrono::steady_clock::now();
        if (self.onProgress_) {
            curl_off_t total = 0;
            curl_easy_getinfo(self.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // Curl's -1 for an unknown size becomes the 0 that `HttpProgress` uses for it.
            self.onProgress_({static_cast<std::int64_t>(self.body_.size()), std::max<curl_off_t>(total, 0)});
        }
        return count;
    }

    void End(HttpResponse response) {
        if (!std::exchange(ended_, true)) onDone_(std::move(response));
    }

    CURLM* multi_;
    HttpRequest request_;
    HttpDoneCallback onDone_;
    HttpProgressCallback onProgress_;
    // Declared after `request_`, whose token it is built from. Its destructor waits for a callback
    // that is running on another thread, so none is still using `multi_` afterwards.
    std::stop_callback<std::function<void()>> wakeOnCancel_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string body_;
    bool ended_ = false;
    const Moment startedAt_ = std::chrono::steady_clock::now();
    // Begins at the creation, so that time spent queueing and connecting counts as silence too.
    Moment lastHeardAt_ = startedAt_;
};

using Transfers = std::vector<std::unique_ptr<Transfer>>;

}  // namespace

class CurlTransport::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, since `Run` uses `multi_` at once.
        thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    ~Worker() {
        // The stop is requested before the wake-up, so that the loop sees it on waking. Running
        // transfers go when `Run` returns, and the waiting ones must go before `multi_` is freed,
        // since their cancel callbacks use it. None of them reports an outcome.
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        waiting_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(
            std::make_unique<Transfer>(multi_, std::move(request), std::move(onDone), std::move(onProgress)));
        curl_multi_wakeup(multi_);
    }

private:
    Transfers TakeWaiting() {
        const std::lock_guard lock(mutex_);
        // The lock covers only the swap, so a callback made from `Start` may send again without a
        // deadlock.
        return std::exchange(waiting_, {});
    }

    void Run(const std::stop_token& stop) {
        Transfers running;
        while (!stop.stop_requested()) {
            for (auto& transfer : TakeWaiting()) running.emplace_back(std::move(transfer))->Start();
            for (const auto& transfer : running) transfer->EndIfStopped();

            int count = 0;
            curl_multi_perform(multi_, &count);
            // The search needs no check for a miss: a handle in `multi_` has its transfer in
            // `running`, because erasing the transfer removes the handle.
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                (*std::ranges::find(running, message->easy_handle, &Transfer::Handle))->Finish(message->data.result);
            }
            // Erased only after the messages are read, as `Finish` needs the transfer.
            std::erase_if(running, [](const auto& transfer) { return transfer->Ended(); });
            // Sleeps until there is traffic, a wake-up or a second has passed, which bounds how
            // late `EndIfStopped` notices a silence. A wake-up sent just before the poll is not
            // lost: the poll then returns at once.
            curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    CURLM* multi_;
    std::mutex mutex_;
    Transfers waiting_;
    std::jthread thread_;
};

CurlTransport::CurlTransport() = default;
CurlTransport::~CurlTransport() = default;

void CurlTransport::Send(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress) {
    // No lock guards this test, which relies on `Send` being called from one thread.
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Add(std::move(request), std::move(onDone), std::move(onProgress));
}

}  // namespace Engine
