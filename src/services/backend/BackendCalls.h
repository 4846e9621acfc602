#pragma once

#include "core/async/Promise.h"
#include "engine/runtime/RunState.h"
#include "platform/backend/BackendClient.h"

/// The modules over the game backend. All of them work on the main thread.
namespace VantorFramework::Playfab {

using namespace Core;
namespace Backend = Platform::Backend;

inline Backend::BackendClient& Client() {
    return RunState<Backend::BackendClient>();
}

inline Backend::BackendClient::LoginKind LoginKindOf(bool renewal) {
    return renewal ? Backend::BackendClient::LoginKind::Renewal : Backend::BackendClient::LoginKind::Fresh;
}

/// What every login asks to be told.
inline constexpr Backend::InfoRequest infoRequestParameters{.GetPlayerProfile = true, .GetUserAccountInfo = true};

template <class T>
Backend::OnError RejectWithMessage(Promise<T> promise) {
    return [promise](const Backend::BackendError& error) { promise.Reject(Error(error.message)); };
}

}  // namespace VantorFramework::Playfab
