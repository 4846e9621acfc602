#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/lifetime/Tracked.h"
#include "core/services/backend/CloudActionResult.h"
#include "services/backend/BackendCalls.h"

namespace VantorFramework::Playfab {

/// The one path of every backend call that carries the session ticket. A call belongs to the player and the session it
/// was made for:
/// - its answer is given only while that player is the one logged in; after a logout or a login as someone else it
///   ends in `onError` with `notLoggedIn` set;
/// - when the backend refuses its ticket as not authenticated, it is sent once more, and only once a login has given
///   that same player a new session; otherwise the refusal is its answer.
/// A refusal of the present ticket ends the session, and the player of that session is logged in again the way it
/// last logged in (its renewal), once for all the calls that wait on it, however long its answer takes: they are sent
/// once it has opened a session for that player, and fail when it fails. A renewal that logs another player in opens
/// none. No renewal begins sooner than a minute after the last login, of any kind, that opened a session, nor after
/// the last renewal that sent a login began: until then a refused call, every call made while the session has ended,
/// and every `Renew` answer the refusal at once, so that a backend that refuses every ticket gets no more than a login
/// a minute. A logout, or a login that is no renewal, voids what waits on a renewal, and the renewal's own answer is
/// dropped. Main thread only; one a run: `Session()`.
class BackendSession final : public Base::Tracked {
public:
    static constexpr double kRenewalSpacingSeconds = 60;

    /// Logs the present session's player in again. It must give up at once when it cannot do so without asking
    /// the player, and its login must be sent as a renewal.
    using Renewal = std::function<IPromise<CloudActionResult>()>;

    template <class Result>
    using Operation = std::function<void(Backend::OnResult<Result>, Backend::OnError)>;

    BackendSession();

    /// Told by the login that has just opened the present session.
    void Opened(Renewal renewal);

    /// `operation` sends one request. It may throw, while no ticket is held, out of this first sending only.
    template <class Result>
    void Send(Operation<Result> operation, std::type_identity_t<Backend::OnResult<Result>> onResult,
              Backend::OnError onError);

    template <class Result, class Request>
    void Send(void (Backend::BackendClient::*operation)(const Request&, Backend::OnResult<Result>, Backend::OnError),
              Request request, std::type_identity_t<Backend::OnResult<Result>> onResult, Backend::OnError onError) {
        Send<Result>(
            [operation, request = std::move(request)](Backend::OnResult<Result> done, Backend::OnError failed) {
                (Client().*operation)(request, std::move(done), std::move(failed));
            },
            std::move(onResult), std::move(onError));
    }

    /// The renewal of the ended session, shared by all who ask while it runs. Within a minute of the last login, or
    /// without a way to renew the session, `UnknownError` at once.
    IPromise<CloudActionResult> Renew();
    /// The same, for a login that a player or a module asks for: within that minute, the renewal begins as the minute
    /// ends, shared by all who ask meanwhile. It gives `UnknownError` when a logout or another login has come first.
    IPromise<CloudActionResult> RenewWhenDue();
    /// How long a renewal asked for now is held back; 0 when it would begin at once or share one under way.
    double SecondsUntilRenewal() const;
    /// Whether the backend has ended the present player's session. The login that opened it has said how to renew it.
    bool CanRenew() const { return Client().SessionEnded(); }

private:
    struct Call {
        std::function<void(const std::shared_ptr<Call>&)> send;
        Backend::OnError onError;
        std::string player;
    };
    using CallPtr = std::shared_ptr<Call>;

    void Dispatch(const CallPtr& call);
    void Refused(const CallPtr& call, const Backend::BackendError& error);
    void AwaitRenewal(const CallPtr& call);
    void RenewalSettled();
    static bool IsFor(const Call& call) { return Client().PlayerId() == call.player; }
    void Client_OnCredentialsChanged();

    static Backend::BackendError NotLoggedIn();
    static Backend::BackendError Ended();

    Renewal renewal_;
    std::optional<IPromise<CloudActionResult>> renewing_;
    /// When the last login that opened a session, or the last renewal, began.
    std::optional<double> lastLoginAt_;
    std::vector<CallPtr> waiting_;
};

BackendSession& Session();

template <class Result>
void BackendSession::Send(Operation<Result> operation, std::type_identity_t<Backend::OnResult<Result>> onResult,
                          Backend::OnError onError) {
    const auto call = std::make_shared<Call>();
    call->onError = std::move(onError);
    // The request's callbacks hold the call until it is answered; the call holds none of them.
    call->send = [this, operation = std::move(operation), onResult = std::move(onResult)](const CallPtr& self) {
        operation(Bind([onResult, self](const Result& result) {
                      if (!IsFor(*self)) return self->onError(NotLoggedIn());
                      onResult(result);
                  }),
                  Bind([this, self](const Backend::BackendError& error) { Refused(self, error); }));
    };
    Dispatch(call);
}

}  // namespace VantorFramework::Playfab
