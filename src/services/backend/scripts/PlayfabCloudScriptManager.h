#pragma once

#include "core/modules/Module.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "services/backend/BackendCalls.h"

namespace VantorFramework::Playfab {

/// Turns every outcome of a cloud function's call into a code. It does not queue, and tells the login module when the
/// backend is out of reach. A call that the backend refuses as not authenticated (its session has ended, or a later
/// login has replaced its ticket) is sent once more after a login, shared with every other caller; the refusal came
/// before the function ran, so nothing happens twice. Once the session has ended, the next calls log in before they
/// are sent. Every call settles: the login and the request each have a time-out.
class PlayfabCloudScriptManager final : public Module, public ICloudScriptManager {
private:
    bool EnableDebugLog() const override;
    void OnInit() override;
    IPromise<CloudScriptResponseCode> Execute(Call call) override;
    /// `mayRenew`: whether a refusal of the ticket may log in and send the call once more.
    IPromise<CloudScriptResponseCode> Send(Call call, bool mayRenew);
    /// Gives `failure`, and sends nothing, when the login fails or puts another player in place.
    IPromise<CloudScriptResponseCode> SendAfterLogin(Call call, CloudScriptResponseCode failure, bool mayRenew);
    std::string PlayerId() const;

    static CloudScriptResponseCode ReadResult(const Backend::CloudScriptResult& result, const Call& call);

    Ref<ICloudAuthentication> auth_;

    DESCRIBE(PlayfabCloudScriptManager, (Module, ICloudScriptManager))
    ATTRIBUTES(DependsOn<ICloudAuthentication>())
};

}  // namespace VantorFramework::Playfab
