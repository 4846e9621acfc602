#pragma once

#include <optional>
#include <string>

#include "base/types/Describe.h"
#include "core/Framework.h"

namespace VantorFramework::SharedData {

/// What the backend reports with every reward.
struct Wallet {
    /// The balance of the rewards currency.
    int rubyCredits = 0;
    /// None when the backend gave none.
    std::optional<std::string> country;

    DESCRIBE(Wallet, (), rubyCredits, country)
};

}  // namespace VantorFramework::SharedData
