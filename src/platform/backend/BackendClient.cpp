#include "platform/backend/BackendClient.h"

#include <variant>

#include <fmt/format.h>

#include "base/json/Json.h"
#include "engine/net/Http.h"

namespace Platform::Backend {
namespace {

constexpr std::size_t kMaxReplyBytes = 4 << 20;

struct Envelope {
    int code = 0;
    Base::RawJson data;
    std::optional<ErrorCode> errorCode;
    std::string errorMessage;
    DESCRIBE(Envelope, (), code, data, errorCode, errorMessage)
};

struct LoginReply : LoginResult {
    std::string SessionTicket;
    DESCRIBE(LoginReply, (LoginResult), SessionTicket)
};

/// The player's id, and their profile when it was asked for, of the same player.
bool NamesItsPlayer(const LoginResult& reply, bool profileAsked) {
    if (reply.PlayFabId.empty()) return false;
    if (!profileAsked) return true;
    const auto& payload = reply.InfoResultPayload;
    return payload && payload->PlayerProfile && payload->PlayerProfile->PlayerId == reply.PlayFabId;
}

BackendError Unavailable(std::string message) {
    return {ErrorCode::ServiceUnavailable, std::move(message)};
}

template <class Result>
std::variant<Result, BackendError> ReadReply(const Engine::HttpResponse& response) {
    if (response.IsNetworkError()) return Unavailable(response.failure);
    std::string problem = "it holds neither data nor an error";
    try {
        const auto envelope = Base::Json::Read<Envelope>(response.body);
        if (envelope.errorCode) return BackendError{*envelope.errorCode, envelope.errorMessage};
        if (response.status == 200 && envelope.code == 200 && !envelope.data.text.empty()) {
            return Base::Json::Read<Result>(envelope.data.text);
        }
    } catch (const Base::Json::ParseError& error) {
        problem = error.Message();
    }
    return Unavailable(fmt::format("Unreadable reply (HTTP {}): {}", response.status, problem));
}

}  // namespace

template <class Request, class Result>
void BackendClient::Call(std::string_view operation, const Request& request, OnResult<Result> onResult,
                         OnError onError) {
    std::string root = endpoint_.empty() ? fmt::format("https://{}.playfabapi.com", titleId_) : endpoint_;
    if (root.ends_with('/')) root.pop_back();

    Engine::HttpRequest http{.method = "POST",
                             .url = fmt::format("{}/Client/{}", root, operation),
                             .headers = {{"Content-Type", "application/json"}},
                             .body = Base::Json::Write(request),
                             .timeoutSeconds = kTimeoutSeconds,
                             .maxReplyBytes = kMaxReplyBytes};
    const std::string ticket = std::is_same_v<Result, LoginReply> ? "" : sessionTicket_;
    if (!ticket.empty()) http.headers.emplace_back("X-Authorization", ticket);

    const auto endSession = Bind([this, ticket] { EndSession(ticket); });
    Engine::Http::Send(std::move(http), [endSession, onResult, onError](const Engine::HttpResponse& response) {
        const auto reply = ReadReply<Result>(response);
        if (const auto* error = std::get_if<BackendError>(&reply)) {
            if (error->code == ErrorCode::NotAuthenticated) endSession();
            return onError(*error);
        }
        onResult(std::get<Result>(reply));
    });
}

template <class Request>
void BackendClient::Login(std::string_view operation, const Request& request, OnResult<LoginResult> onResult,
                          OnError onError, LoginKind kind) {
    const bool renewal = kind == LoginKind::Renewal;
    if (!renewal) {
        ++changes_;
        OnCredentialsChanged.Raise();
    }
    const bool profileAsked = request.InfoRequestParameters.GetPlayerProfile;
    const OnResult<LoginReply> openSession = Bind([this, onResult, onError, renewal, profileAsked, changes = changes_,
                                                   number = sessionNumber_](const LoginReply& reply) {
        // A ticket is taken with the player it belongs to, or not at all: whoever shows the player learns them here.
        if (reply.SessionTicket.empty()) return onError(Unavailable("The login's reply holds no session ticket"));
        if (!NamesItsPlayer(reply, profileAsked)) return onError(Unavailable("The login's reply names no player"));
        if (renewal && (changes != changes_ || number != sessionNumber_)) {
            return onError({ErrorCode::NotAuthenticated, "A logout or another login came first", true});
        }
        if (renewal && reply.PlayFabId != playerId_) {
            return onError({ErrorCode::NotAuthenticated, "The renewal logged another player in"});
        }
        sessionTicket_ = reply.SessionTicket;
        sessionEnded_ = false;
        ++sessionNumber_;
        playerId_ = reply.PlayFabId;
        onResult(LoginResult(reply));
    });
    Call(operation, request, openSession, onError);
}

void BackendClient::ForgetAllCredentials() {
    sessionTicket_.clear();
    sessionEnded_ = false;
    ++sessionNumber_;
    playerId_.clear();
    ++changes_;
    OnCredentialsChanged.Raise();
}

void BackendClient::EndSession(const std::string& ticket) {
    if (ticket.empty() || ticket != sessionTicket_) return;
    sessionTicket_.clear();
    sessionEnded_ = true;
    OnSessionEnded.Raise();
}

void BackendClient::LoginWithCustomID(const LoginWithCustomIdRequest& request, OnResult<LoginResult> onResult,
                                      OnError onError, LoginKind kind) {
    Login("LoginWithCustomID", request, onResult, onError, kind);
}

void BackendClient::LoginWithFacebook(const LoginWithFacebookRequest& request, OnResult<LoginResult> onResult,
                                      OnError onError, LoginKind kind) {
    Login("LoginWithFacebook", request, onResult, onError, kind);
}

void BackendClient::UnlinkFacebookAccount(OnResult<> onResult, OnError onError) {
    Call("UnlinkFacebookAccount", EmptyRecord{}, onResult, onError);
}

void BackendClient::LinkCustomID(const LinkCustomIdRequest& request, OnResult<> onResult, OnError onError) {
    Call("LinkCustomID", request, onResult, onError);
}

void BackendClient::LinkFacebookAccount(const LinkFacebookRequest& request, OnResult<> onResult, OnError onError) {
    Call("LinkFacebookAccount", request, onResult, onError);
}

void BackendClient::LinkAndroidDeviceID(const LinkAndroidDeviceRequest& request, OnResult<> onResult, OnError onError) {
    Call("LinkAndroidDeviceID", request, onResult, onError);
}

void BackendClient::LinkIOSDeviceID(const LinkIosDeviceRequest& request, OnResult<> onResult, OnError onError) {
    Call("LinkIOSDeviceID", request, onResult, onError);
}

void BackendClient::UpdateUserTitleDisplayName(const DisplayNameRecord& request, OnResult<DisplayNameRecord> onResult,
                                               OnError onError) {
    Call("UpdateUserTitleDisplayName", request, onResult, onError);
}

void BackendClient::GetPlayerProfile(const PlayerProfileRequest& request, OnResult<PlayerProfileResult> onResult,
                                     OnError onError) {
    Call("GetPlayerProfile", request, onResult, onError);
}

void BackendClient::GetTitleData(const KeysRequest& request, OnResult<TitleDataResult> onResult, OnError onError) {
    Call("GetTitleData", request, onResult, onError);
}

void BackendClient::GetUserData(const KeysRequest& request, OnResult<UserDataResult> onResult, OnError onError) {
    Call("GetUserData", request, onResult, onError);
}

void BackendClient::UpdateUserData(const UpdateUserDataRequest& request, OnResult<UpdateUserDataResult> onResult,
                                   OnError onError) {
    Call("UpdateUserData", request, onResult, onError);
}

void BackendClient::UpdatePlayerStatistics(const UpdateStatisticsRequest& request, OnResult<> onResult,
                                           OnError onError) {
    Call("UpdatePlayerStatistics", request, onResult, onError);
}

void BackendClient::GetLeaderboard(const LeaderboardRequest& request, OnResult<LeaderboardResult> onResult,
                                   OnError onError) {
    Call("GetLeaderboard", request, onResult, onError);
}

void BackendClient::GetFriendLeaderboard(const FriendLeaderboardRequest& request, OnResult<LeaderboardResult> onResult,
                                         OnError onError) {
    Call("GetFriendLeaderboard", request, onResult, onError);
}

void BackendClient::GetLeaderboardAroundPlayer(const LeaderboardQuery& request, OnResult<LeaderboardResult> onResult,
                                               OnError onError) {
    Call("GetLeaderboardAroundPlayer", request, onResult, onError);
}

void BackendClient::ExecuteCloudScript(const CloudScriptRequest& request, OnResult<CloudScriptResult> onResult,
                                       OnError onError) {
    if (!IsLoggedIn()) throw NotLoggedInError("Must be logged in to run a cloud function");
    Call("ExecuteCloudScript", request, onResult, onError);
}

}  // namespace Platform::Backend
