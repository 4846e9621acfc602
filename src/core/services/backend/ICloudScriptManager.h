#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/json/Json.h"
#include "core/async/MapResult.h"
#include "core/async/Promise.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// Whether a call brought back a reply that parsed. What the server made of the request is in the reply.
enum class CloudScriptResponseCode {
    OK = 200,
    CloudFunctionNotFound = 405,
    ScriptException = 500,
    BadRequest = 400,
    EmptyResponse = 404,
    InvalidJson = 501,
    NotLoggedIn = 403,
    NoInternet = 502,
};
DESCRIBE_ENUM(CloudScriptResponseCode, OK, CloudFunctionNotFound, ScriptException, BadRequest, EmptyResponse,
              InvalidJson, NotLoggedIn, NoInternet)

/// The reply of a cloud function that gives only its verdict.
struct CloudScriptResponse {
    /// 200 is success.
    int code = 0;
    std::string error;

    DESCRIBE(CloudScriptResponse, (), code, error)
};

template <class T>
struct CloudScriptResult {
    /// As newly made unless `Ok`.
    T reply{};
    CloudScriptResponseCode code = CloudScriptResponseCode::EmptyResponse;

    bool Ok() const { return code == CloudScriptResponseCode::OK; }

    /// Whether the function may have run, and changed what it changes, though its reply was lost, empty or unreadable.
    /// A call that can be told apart from its repeat only by running is then not to be sent again.
    bool MayHaveRun() const {
        using enum CloudScriptResponseCode;
        return code == NoInternet || code == EmptyResponse || code == InvalidJson;
    }
};

/// Runs the backend's cloud functions for the logged-in player.
class ICloudScriptManager : public virtual IModule {
public:
    /// `args` is anything that JSON can write, or `nullptr` for none. Never rejects: failures arrive as codes.
    template <class T, class Args>
    IPromise<CloudScriptResult<T>> ExecuteCloudScript(const std::string& method, const Args& args,
                                                      bool logStreamEvent = false, bool executeLatestRevision = false) {
        const auto reply = std::make_shared<T>();
        Call call{.method = method,
                  .readReply = [reply](std::string_view json) { Json::Overwrite(json, *reply); },
                  .logStreamEvent = logStreamEvent,
                  .executeLatestRevision = executeLatestRevision};
        if constexpr (std::is_array_v<Args>) {
            call.args.text = Json::Write(std::string(args));
        } else if constexpr (!std::is_null_pointer_v<Args>) {
            call.args.text = Json::Write(args);
        }
        return MapResult(Execute(std::move(call)), [reply](CloudScriptResponseCode code) {
            return CloudScriptResult<T>{*reply, code};
        });
    }

protected:
    struct Call {
        std::string method;
        RawJson args;

        /// To be given the function's result before the call resolves with `OK`. Throws `Json::ParseError`.
        std::function<void(std::string_view json)> readReply;
        bool logStreamEvent = false;
        bool executeLatestRevision = false;
    };

    virtual IPromise<CloudScriptResponseCode> Execute(Call call) = 0;

    DESCRIBE(ICloudScriptManager, (IModule))
};

}  // namespace VantorFramework::Core
