#pragma once

#include <string>

#include "base/errors/Error.h"
#include "base/types/Describe.h"
#include "core/links/AssetLinks.h"

namespace VantorFramework::SharedData {

/// `Completed` means that the reward can be claimed. `Obsolete` is the tracker's answer for an item that it lacks.
enum class ProgressItemStatus { Active, Completed, Rewarded, OnCooldown, Obsolete };
DESCRIBE_ENUM(ProgressItemStatus, Active, Completed, Rewarded, OnCooldown, Obsolete)

/// What quests and achievements have in common as they are configured.
struct ProgressItemConfig {
    virtual ~ProgressItemConfig() = default;

    std::string id;
    std::string titleKey;
    std::string descriptionKey;
    Core::SpriteLink icon;

    /// Throws `InvalidCastError` for a configuration of another kind.
    template <class Config>
    const Config& As() const {
        const auto* config = dynamic_cast<const Config*>(this);
        if (!config) throw InvalidCastError("The configuration '" + id + "' is of the wrong kind");
        return *config;
    }

    DESCRIBE(ProgressItemConfig, (), id, titleKey, descriptionKey, icon)
};

struct Progress {
    int current = 0;
    int target = 0;

    bool operator==(const Progress&) const = default;
};

/// The player's state of a quest or an achievement, read against the item's own configuration.
class IProgressData {
public:
    virtual ~IProgressData() = default;

    virtual const std::string& GetId() const = 0;
    virtual Progress GetProgress(const ProgressItemConfig& config) const = 0;
    virtual float GetProgressNormalized(const ProgressItemConfig& config) const = 0;
    virtual ProgressItemStatus GetStatus(const ProgressItemConfig& config) = 0;
    virtual int GetReward(const ProgressItemConfig& config) const = 0;

    DESCRIBE(IProgressData, ())
};

}  // namespace VantorFramework::SharedData
