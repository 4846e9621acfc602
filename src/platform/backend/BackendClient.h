#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/errors/Error.h"
#include "base/events/Event.h"
#include "base/lifetime/Tracked.h"
#include "platform/backend/AccountRecords.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/DataRecords.h"
#include "platform/backend/LeaderboardRecords.h"

namespace Platform::Backend {

struct NotLoggedInError : Base::ErrorKind<NotLoggedInError, Base::InvalidOperationError> {
    using ErrorKind::ErrorKind;
};

template <class Result = EmptyRecord>
using OnResult = std::function<void(const Result&)>;
using OnError = std::function<void(const BackendError&)>;

/// The game backend's REST operations, and the session that a login opens. The app shares one client:
/// `Engine::RunState<BackendClient>()`. Every operation ends in exactly one of its two callbacks, on the main thread
/// in a later frame, whatever the server sends or fails to send. Nothing is retried. A session has a number, which
/// moves on at every login that opens one and at every `ForgetAllCredentials`, and belongs to the player that its
/// login named.
class BackendClient : public Base::Tracked {
public:
    static constexpr double kTimeoutSeconds = 15;

    /// The address that "/Client/<operation>" is added to. Without one, that of the title on the hosted service.
    void SetEndpoint(std::string endpoint) { endpoint_ = std::move(endpoint); }
    void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }

    /// Whether a login's ticket is held. It is kept in memory only.
    bool IsLoggedIn() const { return !sessionTicket_.empty(); }
    /// Also drops the answer of every renewal still under way.
    void ForgetAllCredentials();

    std::uint64_t SessionNumber() const { return sessionNumber_; }
    /// The player of the last session opened, also once the backend has ended it; empty after `ForgetAllCredentials`.
    const std::string& PlayerId() const { return playerId_; }

    /// Whether the backend has ended the session that the last login opened: it refused the ticket as not
    /// authenticated, so the ticket is forgotten. The next login clears it.
    bool SessionEnded() const { return sessionEnded_; }
    /// Raised once for each ended session, after the ticket is forgotten and before the refused operation's callback.
    Base::Event<> OnSessionEnded;
    /// Raised as credentials are forgotten, and as a login that is no renewal is sent: what waits for a renewal is
    /// void.
    Base::Event<> OnCredentialsChanged;

    /// A login opens a session only with the player it belongs to: a reply that names no player, or, when the profile
    /// was asked for, none of the same player, is a failed login that leaves everything as it was. A `Renewal` logs
    /// the player of the present session in again. Its answer opens no session, and ends in `onError` with
    /// `notLoggedIn` set, when credentials were forgotten, or another login was sent or opened a session, since then;
    /// a renewal that logged another player in is a failed login, whose ticket is not kept.
    enum class LoginKind { Fresh, Renewal };
    void LoginWithCustomID(const LoginWithCustomIdRequest& request, OnResult<LoginResult> onResult, OnError onError,
                           LoginKind kind = LoginKind::Fresh);
    void LoginWithFacebook(const LoginWithFacebookRequest& request, OnResult<LoginResult> onResult, OnError onError,
                           LoginKind kind = LoginKind::Fresh);

    void LinkCustomID(const LinkCustomIdRequest& request, OnResult<> onResult, OnError onError);
    void LinkFacebookAccount(const LinkFacebookRequest& request, OnResult<> onResult, OnError onError);
    void UnlinkFacebookAccount(OnResult<> onResult, OnError onError);
    void LinkAndroidDeviceID(const LinkAndroidDeviceRequest& request, OnResult<> onResult, OnError onError);
    void LinkIOSDeviceID(const LinkIosDeviceRequest& request, OnResult<> onResult, OnError onError);

    void UpdateUserTitleDisplayName(const DisplayNameRecord& request, OnResult<DisplayNameRecord> onResult,
                                    OnError onError);
    void GetPlayerProfile(const PlayerProfileRequest& request, OnResult<PlayerProfileResult> onResult, OnError onError);

    void GetTitleData(const KeysRequest& request, OnResult<TitleDataResult> onResult, OnError onError);
    void GetUserData(const KeysRequest& request, OnResult<UserDataResult> onResult, OnError onError);
    void UpdateUserData(const UpdateUserDataRequest& request, OnResult<UpdateUserDataResult> onResult, OnError onError);

    void UpdatePlayerStatistics(const UpdateStatisticsRequest& request, OnResult<> onResult, OnError onError);
    void GetLeaderboard(const LeaderboardRequest& request, OnResult<LeaderboardResult> onResult, OnError onError);
    void GetFriendLeaderboard(const FriendLeaderboardRequest& request, OnResult<LeaderboardResult> onResult,
                              OnError onError);
    void GetLeaderboardAroundPlayer(const LeaderboardQuery& request, OnResult<LeaderboardResult> onResult,
                                    OnError onError);

    /// Without a login this one throws `NotLoggedInError` and sends nothing; the others leave the refusal to the
    /// server. A function that failed is a result, with its `Error` set.
    void ExecuteCloudScript(const CloudScriptRequest& request, OnResult<CloudScriptResult> onResult, OnError onError);

private:
    template <class Request, class Result>
    void Call(std::string_view operation, const Request& request, OnResult<Result> onResult, OnError onError);
    template <class Request>
    void Login(std::string_view operation, const Request& request, OnResult<LoginResult> onResult, OnError onError,
               LoginKind kind);

    /// Once for the session whose ticket this is; a refusal of an older ticket says nothing of the present one.
    void EndSession(const std::string& ticket);

    std::string endpoint_;
    std::string titleId_;
    std::string sessionTicket_;
    bool sessionEnded_ = false;
    std::uint64_t sessionNumber_ = 0;
    std::string playerId_;
    /// Moves on as a login that is no renewal is sent and as credentials are forgotten.
    std::uint64_t changes_ = 0;
};

}  // namespace Platform::Backend
