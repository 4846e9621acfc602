#pragma once

#include <string>

#include "core/modules/ModuleConfig.h"

namespace VantorFramework::Playfab {

class PlayfabConfig final : public Core::ModuleConfig {
public:
    /// Both are trimmed, and throw while their setting is empty.
    std::string TitleId() const;
    std::string SecretKey() const;

    /// The rewards web site: scheme and host, without a closing slash.
    std::string host = "https://sandbox.invalid";

    /// Stands in for the device's identifier in the editor.
    std::string debugEditorDeviceId;

    /// Whether every login is followed by the version check.
    bool checkGameMeta = false;
    bool useAdvertisementdIdForAuth = true;

    /// The backend's address; when empty, that of the title on the hosted service.
    std::string endpoint;

private:
    std::string secretKey_;
    std::string titleId_;

    DESCRIBE(PlayfabConfig, (Core::ModuleConfig), secretKey_, titleId_, host, debugEditorDeviceId, checkGameMeta,
             useAdvertisementdIdForAuth, endpoint)
};

}  // namespace VantorFramework::Playfab
