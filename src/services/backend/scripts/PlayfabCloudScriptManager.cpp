/*
 * Runs a cloud function on the backend and reduces what happens to one CloudScriptResponseCode.
 * Execute sends the call through the session; ReadResult sorts the answers that arrive, and the
 * error handler sorts the failures to get one. These outcomes resolve the promise and do not
 * reject it, so callers learn of a failure from the code.
 */
#include "services/backend/scripts/PlayfabCloudScriptManager.h"

#include <fmt/format.h>

#include "base/json/Json.h"
#include "core/app/IApp.h"
#include "engine/runtime/Log.h"
#include "platform/device/IDevice.h"
#include "services/backend/BackendSession.h"

namespace VantorFramework::Playfab {

using enum CloudScriptResponseCode;

bool PlayfabCloudScriptManager::EnableDebugLog() const {
    return Platform::Device().IsEditor();
}

void PlayfabCloudScriptManager::OnInit() {
    auth_ = App().GetModule<ICloudAuthentication>();
}

IPromise<CloudScriptResponseCode> PlayfabCloudScriptManager::Execute(Call call) {
    const auto promise = Promise<CloudScriptResponseCode>::Create();
    const auto onResult = [this, call, promise](const Backend::CloudScriptResult& result) {
        Log("Cloud Script Call Response: " + Json::Write(result));
        promise.Resolve(ReadResult(result, call));
    };
    const auto onError = [this, call, promise](const Backend::BackendError& error) {
        Log(fmt::format("Cloud Script Call Error - {}: {}", call.method, error.CodeName()));
        if (error.notLoggedIn) return promise.Resolve(NotLoggedIn);
        if (error.code != Backend::ErrorCode::ServiceUnavailable) return promise.Resolve(BadRequest);
        // The login module hears of the lost connection before the promise resolves, so code
        // waiting on the promise runs after that notice.
        if (auth_) auth_->NotifyAboutDisconnect();
        promise.Resolve(NoInternet);
    };
    try {
        Session().Send(
            &Backend::BackendClient::ExecuteCloudScript,
            Backend::CloudScriptRequest{
                .FunctionName = call.method,
                .FunctionParameter = call.args,
                .GeneratePlayStreamEvent = false,
                .RevisionSelection = call.executeLatestRevision ? Backend::kLatestRevision : Backend::kLiveRevision},
            Bind(onResult), Bind(onError));
    } catch (const Error& error) {
        // When sending throws, neither handler can be counted on to settle the promise, so it is
        // done here; an Error caught at this point is reported as NotLoggedIn.
        LogError(error.Message());
        promise.Resolve(NotLoggedIn);
    }
    return promise;
}

// A script's error outranks its result: a JavascriptException gives ScriptException even if text
// came with it, and an error name not tested for gives BadRequest. OK means that readReply took
// the text without throwing an Error.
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
