#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/types/Describe.h"
#include "core/Framework.h"

namespace VantorFramework::Core {

/// What a game's save record implements, and names among its bases in `DESCRIBE`, to be kept in the cloud.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;

    /// The rows that show the player what the save holds: each a label's localization key and a value.
    virtual std::vector<std::pair<std::string, std::string>> GetValuesDescription() const = 0;

    /// In Unix seconds.
    virtual std::int64_t SaveTimestamp() const = 0;

    DESCRIBE(ICloudSave, ())
};

}  // namespace VantorFramework::Core
