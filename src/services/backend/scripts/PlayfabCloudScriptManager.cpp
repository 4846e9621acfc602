#include "services/backend/scripts/PlayfabCloudScriptManager.h"

#include <fmt/format.h>

#include "base/json/Json.h"
#include "core/app/IApp.h"
#include "engine/runtime/Log.h"
#include "platform/device/IDevice.h"

namespace VantorFramework::Playfab {

using enum CloudScriptResponseCode;

bool PlayfabCloudScriptManager::EnableDebugLog() const {
    return Platform::Device().IsEditor();
}

void PlayfabCloudScriptManager::OnInit() {
    auth_ = App().GetModule<ICloudAuthentication>();
}

IPromise<CloudScriptResponseCode> PlayfabCloudScriptManager::Execute(Call call) {
    if (!Client().SessionEnded() || !auth_) return Send(std::move(call));

    Log("The session has ended; logging in again before " + call.method);
    const auto promise = Promise<CloudScriptResponseCode>::Create();
    const auto send = [this, call, promise](CloudActionResult result) {
        if (result != CloudActionResult::Success) return promise.Resolve(NotLoggedIn);
        Send(call).Done([promise](CloudScriptResponseCode code) { promise.Resolve(code); });
    };
    auth_->Login().Done(Bind(send)).Catch([promise](const ErrorPtr&) { promise.Resolve(NotLoggedIn); });
    return promise;
}

IPromise<CloudScriptResponseCode> PlayfabCloudScriptManager::Send(Call call) {
    const auto promise = Promise<CloudScriptResponseCode>::Create();
    const auto onResult = [this, call, promise](const Backend::CloudScriptResult& result) {
        Log("Cloud Script Call Response: " + Json::Write(result));
        promise.Resolve(ReadResult(result, call));
    };
    const auto onError = [this, function = call.method, promise](const Backend::BackendError& error) {
        Log(fmt::format("Cloud Script Call Error - {}: {}", function, error.CodeName()));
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
