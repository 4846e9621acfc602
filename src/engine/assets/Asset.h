#pragma once

#include <string>

#include "base/types/Describe.h"
#include "engine/Engine.h"

namespace Engine {

/// The base of everything in the resource library but templates. Assets are shared: a change is seen by every holder.
///
/// A configuration asset is a described, registered subclass kept as a JSON file of its fields, with one more key,
/// "assetType", that holds the class's full name: `{"assetType": "VantorFramework.Core.BootConfig", ...}`.
class Asset {
public:
    virtual ~Asset() = default;

    /// For one from the library, the last part of its path.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;

    DESCRIBE(Asset, ())
};

/// A ".txt" or ".csv" file.
class TextAsset final : public Asset {
public:
    std::string text;
};

}  // namespace Engine
