#pragma once

#include <string>
#include <vector>

#include "base/types/Describe.h"

namespace Sandbox {

/// What kind of phone the sandbox plays: assets/sandbox/phone.json.
struct PhoneSettings {
    /// Fractions of the screen that a notch or a system bar covers.
    struct SafeArea {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        DESCRIBE(SafeArea, (), left, bottom, right, top)
    };

    std::string platform;
    bool editor = false;
    /// The name of a `SystemLanguage`.
    std::string language;
    std::string model;
    std::string operatingSystem;
    std::vector<std::string> installedPackages;
    SafeArea safeArea;
    /// What the store says of where this installation came from.
    std::string installReferrer;
    std::string storeAddress;

    DESCRIBE(PhoneSettings, (), platform, editor, language, model, operatingSystem, installedPackages, safeArea,
             installReferrer, storeAddress)
};

}  // namespace Sandbox
