#pragma once

#include <string>

#include "base/types/Describe.h"
#include "core/Framework.h"

namespace VantorFramework::Core {

/// Lets a game bring its own counters in line when the tracker restores progress.
class IProgressRestoreHandler {
public:
    virtual ~IProgressRestoreHandler() = default;

    virtual void RestoreAchievements(const std::string& id, int current, int& pendingIncrements) = 0;
    virtual void RestoreQuests(const std::string& id, int current, int& pendingIncrements) = 0;

    DESCRIBE(IProgressRestoreHandler, ())
};

}  // namespace VantorFramework::Core
