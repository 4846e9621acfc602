#pragma once

#include "core/modules/Module.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "services/backend/BackendCalls.h"

namespace VantorFramework::Playfab {

/// Turns every outcome of a cloud function's call into a code. It does not queue, and tells the login module when the
/// backend is out of reach. Calls go through the backend session (`BackendSession`), which sends a call that the
/// backend refused as not authenticated once more after its player's session was renewed; a call whose player is no
/// longer the one logged in answers `NotLoggedIn`. Every call settles: the login and the request each have a
/// time-out.
class PlayfabCloudScriptManager final : public Module, public ICloudScriptManager {
private:
    bool EnableDebugLog() const override;
    void OnInit() override;
    IPromise<CloudScriptResponseCode> Execute(Call call) override;

    static CloudScriptResponseCode ReadResult(const Backend::CloudScriptResult& result, const Call& call);

    Ref<ICloudAuthentication> auth_;

    DESCRIBE(PlayfabCloudScriptManager, (Module, ICloudScriptManager))
    ATTRIBUTES(DependsOn<ICloudAuthentication>())
};

}  // namespace VantorFramework::Playfab
