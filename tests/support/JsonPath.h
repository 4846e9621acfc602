#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json/Json.h"
#include "base/text/Strings.h"

namespace Testing {

/// The JSON at a path of keys and indexes ("offers/0/data"), its keys sorted; empty when nothing is there.
inline std::string JsonAt(std::string json, const std::string& path) {
    for (const std::string& step : Base::Split(path, "/")) {
        if (json.starts_with('[')) {
            const auto items = Base::Json::Read<std::vector<Base::RawJson>>(json);
            json = std::stoul(step) < items.size() ? items[std::stoul(step)].text : "";
        } else {
            json = json.starts_with('{') ? Base::Json::Read<std::map<std::string, Base::RawJson>>(json)[step].text : "";
        }
    }
    return json;
}

/// Throws when the value there is not a `T`.
template <class T = int>
T ValueAt(const std::string& json, const std::string& path) {
    return Base::Json::Read<T>(JsonAt(json, path));
}

}  // namespace Testing
