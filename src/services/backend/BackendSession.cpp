#include "services/backend/BackendSession.h"

#include <algorithm>
#include <utility>

#include "core/app/App.h"
#include "core/services/device/ITimer.h"
#include "engine/runtime/Time.h"

namespace VantorFramework::Playfab {

BackendSession& Session() {
    return RunState<BackendSession>();
}

BackendSession::BackendSession() {
    Client().OnCredentialsChanged.Add(this, &BackendSession::Client_OnCredentialsChanged);
}

void BackendSession::Opened(Renewal renewal) {
    renewal_ = std::move(renewal);
    lastLoginAt_ = Engine::Time::Real();
}

void BackendSession::Dispatch(const CallPtr& call) {
    call->player = Client().PlayerId();
    // Once the session has ended, a call logs in again before it is sent.
    if (Client().SessionEnded()) return AwaitRenewal(call);
    call->send(call);
}

void BackendSession::Refused(const CallPtr& call, const Backend::BackendError& error) {
    if (!IsFor(*call)) return call->onError(NotLoggedIn());
    if (error.code != Backend::ErrorCode::NotAuthenticated) return call->onError(error);
    // The backend refused the ticket before it did anything, so sending the call again does nothing twice. A later
    // login of the same player may already have replaced the ticket; otherwise it waits for the renewal. A refusal of
    // the call sent again meets the renewal's minute, and is its answer: the refusal ended that session too, and no
    // answer takes as long as the minute.
    AwaitRenewal(call);
}

void BackendSession::AwaitRenewal(const CallPtr& call) {
    waiting_.push_back(call);
    Renew();
}

IPromise<CloudActionResult> BackendSession::Renew() {
    if (renewing_ && renewing_->IsPending()) return *renewing_;
    // A ticket refused soon after a login is no reason for another: the backend may refuse every fresh one, and
    // whoever asks, a call, a sync that checks the login or the player, would log in again each time.
    if (SecondsUntilRenewal() > 0 || !CanRenew()) {
        RenewalSettled();
        return Promise<CloudActionResult>::Resolved(CloudActionResult::UnknownError);
    }
    const auto before = std::exchange(lastLoginAt_, Engine::Time::Real());
    const IPromise<CloudActionResult> renewing = renewal_();
    // One that gave up at once sent no login, and holds back none.
    if (!renewing.IsPending()) lastLoginAt_ = before;
    renewing_ = renewing;
    renewing.Always(Bind([this] { RenewalSettled(); }));
    return renewing;
}

IPromise<CloudActionResult> BackendSession::RenewWhenDue() {
    const double wait = SecondsUntilRenewal();
    if (wait <= 0 || !CanRenew()) return Renew();
    // Those who ask meanwhile wait as long, and share the renewal that the first of them begins. Unscaled time runs
    // no faster than real time; what rounding leaves of the minute is waited for again.
    const auto promise = Promise<CloudActionResult>::Create();
    Core::App<>::Core()->Timer()->WaitForUnscaled(static_cast<float>(wait)).Done(Bind([this, promise] {
        RenewWhenDue().Done([promise](CloudActionResult result) { promise.Resolve(result); });
    }));
    return promise;
}

double BackendSession::SecondsUntilRenewal() const {
    if (!lastLoginAt_ || (renewing_ && renewing_->IsPending())) return 0;
    return std::max(0.0, *lastLoginAt_ + kRenewalSpacingSeconds - Engine::Time::Real());
}

void BackendSession::RenewalSettled() {
    for (const CallPtr& call : std::exchange(waiting_, {})) {
        if (!IsFor(*call)) {
            call->onError(NotLoggedIn());
        } else if (Client().IsLoggedIn()) {
            // Its own session has ended, so this is a newer one.
            call->send(call);
        } else {
            call->onError(Ended());
        }
    }
}

void BackendSession::Client_OnCredentialsChanged() {
    for (const CallPtr& call : std::exchange(waiting_, {})) call->onError(NotLoggedIn());
}

Backend::BackendError BackendSession::NotLoggedIn() {
    return {Backend::ErrorCode::NotAuthenticated, "Not logged in", true};
}

Backend::BackendError BackendSession::Ended() {
    return {Backend::ErrorCode::NotAuthenticated, "The session has ended, and no login has renewed it"};
}

}  // namespace VantorFramework::Playfab
