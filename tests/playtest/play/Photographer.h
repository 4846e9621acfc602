#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "playtest/play/Sight.h"

namespace Playtest {

/// Saves a picture the first time that each screen, and each telling moment of a run and a kick, comes up. The files
/// are numbered in the order taken.
class Photographer {
public:
    explicit Photographer(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Call it once after every frame.
    void Watch(const Sight& sight);

private:
    void Take(const std::string& name);

    std::filesystem::path folder_;
    std::set<std::string> taken_;
};

}  // namespace Playtest
