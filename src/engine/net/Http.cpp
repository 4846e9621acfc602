/*
 * Takes web requests from the main thread to a transport and brings their outcome back. `Send`
 * keeps the app's callbacks in `pending` beside a `Mailbox`, which the transport fills from its
 * own thread. `OnResults` empties the mailboxes in the order of sending and makes the callbacks.
 */
#include "engine/net/Http.h"

#include <list>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/net/CurlTransport.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"

namespace Engine::Http {
namespace {

/// Where a transport's thread leaves its news. The app's callbacks, and all they hold, never leave the main thread.
class Mailbox {
public:
    struct News {
        std::optional<HttpProgress> progress;
        std::optional<HttpResponse> response;
    };

    template <class Value>
    void Put(std::optional<Value> News::*slot, Value value) {
        const std::lock_guard lock(mutex_);
        // Overwrites what was not yet taken, so several progress reports between two frames become
        // one.
        news_.*slot = std::move(value);
    }

    News Take() {
        const std::lock_guard lock(mutex_);
        // Takes both slots under one lock, so the progress delivered belongs to no later moment
        // than the response.
        return std::exchange(news_, {});
    }

private:
    std::mutex mutex_;
    News news_;
};

struct PendingRequest {
    std::shared_ptr<Mailbox> mailbox;
    HttpDoneCallback onDone;
    HttpProgressCallback onProgress;
};

template <class Callback, class Value>
void Deliver(const Callback& callback, std::optional<Value>& value) {
    // Caught for each callback, so that one that throws does not keep the other requests from
    // their news.
    try {
        if (callback && value) callback(std::move(*value));
    } catch (const std::exception& error) {
        Log::Exception(error, "a web request's callback");
    }
}

struct WebRequests final : Subsystem {
    std::list<PendingRequest> pending;
    std::shared_ptr<HttpTransport> transport = std::make_shared<CurlTransport>();

    void OnResults() override {
        transport->Update();
        // What a callback sends lands behind this frame's requests, and waits for the next.
        auto request = pending.begin();
        // Counted beforehand: with 2 pending and 1 added by a callback, the loop runs twice.
        // Appending to a list leaves `request` valid.
        for (std::size_t left = pending.size(); left > 0; --left) {
            Mailbox::News news = request->mailbox->Take();
            Deliver(request->onProgress, news.progress);
            Deliver(request->onDone, news.response);
            // The optional still counts as filled after `Deliver` has moved its value out, so it
            // marks a finished request.
            request = news.response ? pending.erase(request) : std::next(request);
        }
    }
};

}  // namespace

void SetTransport(std::shared_ptr<HttpTransport> transport) {
    RunState<WebRequests>().transport = std::move(transport);
}

void Send(HttpRequest request, HttpDoneCallback onDone, HttpProgressCallback onProgress) {
    WebRequests& requests = RunState<WebRequests>();
    const auto mailbox = std::make_shared<Mailbox>();
    requests.pending.push_back({mailbox, std::move(onDone), std::move(onProgress)});
    // The transport's callbacks share only the mailbox, so a late one still has somewhere to write
    // when the request is gone.
    requests.transport->Send(
        std::move(request), [mailbox](HttpResponse reply) { mailbox->Put(&Mailbox::News::response, std::move(reply)); },
        [mailbox](HttpProgress progress) { mailbox->Put(&Mailbox::News::progress, progress); });
}

}  // namespace Engine::Http
