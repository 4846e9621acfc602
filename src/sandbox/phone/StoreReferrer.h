#pragma once

#include <string>

#include "platform/device/IInstallReferrer.h"

namespace Sandbox {

/// The store's record of this installation, reached with `RunState<StoreReferrer>()`: the referrer of the phone's
/// settings, as if the app had been installed just now.
class StoreReferrer final : public Platform::IInstallReferrer {
public:
    /// When not empty, every answer carries this error.
    std::string error;

    void Fetch() override;
};

}  // namespace Sandbox
