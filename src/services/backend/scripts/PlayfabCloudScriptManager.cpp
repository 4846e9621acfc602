#include "services/backend/scripts/PlayfabCloudScriptManager.h"

#include <fmt/format.h>

#include "base/json/Json.h"
#include "core/app/IApp.h"
#include "engine/runtime/Log.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::Playfab {

using enum CloudScriptResponseCode;

namespace {

/// Whether a session is held or has just ended. Neither holds after a logout, which no refusal may undo with a login.
bool HasSession() {
    return Client().IsLoggedIn() || Client().SessionEnded();
}

}  // namespace

bool PlayfabCloudScriptManager::EnableDebugLog() const {
    return Platform::Device().IsEditor();
}

void PlayfabCloudScriptManager::OnInit() {
    auth_ = App().GetModule<ICloudAuthentication>();
}

IPromise<CloudScriptResponseCode> PlayfabCloudScriptManager::Execute(Call call) {
    if (!Client().SessionEnded() || !auth_) return Send(std::move(call), true);

    Log("The session has ended; logging in again before " + call.method);
    return SendAfterLogin(std::move(call), NotLoggedIn, true);
}

IPromise<CloudScriptResponseCode> PlayfabCloudScriptManager::SendAfterLogin(Call call, CloudScriptResponseCode failure,
                                                                            bool mayRenew) {
    const auto promise = Promise<CloudScriptResponseCode>::Create();
    const auto send = [this, call, failure, mayRenew, promise, player = PlayerId()](CloudActionResult result) {
        // The login goes by the device's own account, which need not be the one of a social login's session: a call
        // made for one player is never sent for another.
        if (result != CloudActionResult::Success || PlayerId() != player) return promise.Resolve(failure);
        Send(call, mayRenew).Done([promise](CloudScriptResponseCode code) { promise.Resolve(code); });
    };
    // The login ends in a time-out of its own when the backend never answers it.
    auth_->Login().Done(Bind(send)).Catch([promise, failure](const ErrorPtr&) { promise.Resolve(failure); });
    return promise;
}

std::string PlayfabCloudScriptManager::PlayerId() const {
    const auto profile = auth_->Profile();
    return profile ? profile->Id() : "";
}

IPromise<CloudScriptResponseCode> PlayfabCloudScriptManager::Send(Call call, bool mayRenew) {
    const auto promise = Promise<CloudScriptResponseCode>::Create();
    const auto onResult = [this, call, promise](const Backend::CloudScriptResult& result) {
        Log("Cloud Script Call Response: " + Json::Write(result));
        promise.Resolve(ReadResult(result, call));
    };
    const auto onError = [this, call, mayRenew, promise](const Backend::BackendError& error) {
        Log(fmt::format("Cloud Script Call Error - {}: {}", call.method, error.CodeName()));
        if (error.code == Backend::ErrorCode::NotAuthenticated && mayRenew && auth_ && HasSession()) {
            // The server refused the ticket before it ran the function, so sending it again does nothing twice.
            Log("The backend refused the session ticket; sending " + call.method + " again after a login");
            SendAfterLogin(call, BadRequest, false).Done([promise](CloudScriptResponseCode code) {
                promise.Resolve(code);
            });
            return;
        }
        if (error.code != Backend::ErrorCode::ServiceUnavailable) return promise.Resolve(BadRequest);
        if (auth_) auth_->NotifyAboutDisconnect();
        promise.Resolve(NoInternet);
    };
    try {
        Client().ExecuteCloudScript(
            {.FunctionName = call.method,
             .FunctionParameter = call.args,
             .GeneratePlayStreamEvent = false,
             .RevisionSelection = call.executeLatestRevision ? Backend::kLatestRevision : Backend::kLiveRevision},
            Bind(onResult), Bind(onError));
    } catch (const Error& error) {
        LogError(error.Message());
        promise.Resolve(NotLoggedIn);
    }
    return promise;
}

CloudScriptResponseCode PlayfabCloudScriptManager::ReadResult(const Backend::CloudScriptResult& result,
                                                              const Call& call) {
    if (result.Error) {
        if (result.Error->Error == "CloudScriptNotFound") return CloudFunctionNotFound;
        return result.Error->Error == "JavascriptException" ? ScriptException : BadRequest;
    }
    if (result.FunctionResult.text.empty()) return EmptyResponse;
    try {
        call.readReply(result.FunctionResult.text);
        return OK;
    } catch (const Error& error) {
        Engine::Log::Exception(error);
        return InvalidJson;
    }
}

}  // namespace VantorFramework::Playfab
