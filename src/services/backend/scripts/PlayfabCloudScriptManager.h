#pragma once

#include "core/modules/Module.h"
#include "core/services/backend/ICloudAuthentication.h"
#include "core/services/backend/ICloudScriptManager.h"
#include "services/backend/BackendCalls.h"

namespace VantorFramework::Playfab {

/// Turns every outcome of a cloud function's call into a code. It neither retries nor queues, and tells the login
/// module when the backend is out of reach. Once the backend has ended the session, the next calls log in again
/// before they are sent; the call that met the end has failed already.
class PlayfabCloudScriptManager final : public Module, public ICloudScriptManager {
private:
    bool EnableDebugLog() const override;
    void OnInit() override;
    IPromise<CloudScriptResponseCode> Execute(Call call) override;
    IPromise<CloudScriptResponseCode> Send(Call call);

    static CloudScriptResponseCode ReadResult(const Backend::CloudScriptResult& result, const Call& call);

    Ref<ICloudAuthentication> auth_;

    DESCRIBE(PlayfabCloudScriptManager, (Module, ICloudScriptManager))
    ATTRIBUTES(DependsOn<ICloudAuthentication>())
};

}  // namespace VantorFramework::Playfab
