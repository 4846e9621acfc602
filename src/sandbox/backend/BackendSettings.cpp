/*
 * Builds the backend's settings from a folder of JSON files: session rules, social accounts and
 * the data of each title. The main title is read first, and each other title is laid over a copy
 * of it.
 */
#include "sandbox/backend/BackendSettings.h"

#include <nlohmann/json.hpp>

#include "sandbox/RecordFiles.h"

namespace Sandbox {
namespace {

namespace fs = std::filesystem;
using Node = nlohmann::json;

TitleData LoadTitle(const fs::path& folder, TitleData data) {
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        std::string& text = data[file.path().stem()];
        Node entry = text.empty() ? Node::object() : Node::parse(text);
        for (const auto& [key, raw] : ReadRecord<std::map<std::string, Base::RawJson>>(file)) {
            const Node value = raw.text.empty() ? Node() : Node::parse(raw.text);
            Node& present = entry[key];
            // Lists are joined and other values replaced: {"a": [1, 2], "b": 5} overlaid with
            // {"a": [3], "b": 7} gives {"a": [1, 2, 3], "b": 7}. Keys that the file does not name
            // stay.
            if (present.is_array() && value.is_array()) {
                present.insert(present.end(), value.begin(), value.end());
            } else {
                present = value;
            }
        }
        text = entry.dump();
    }
    return data;
}

}  // namespace

BackendSettings BackendSettings::Load(const fs::path& folder) {
    BackendSettings settings{.sessions = ReadRecord<SessionRules>(folder / "sessions.json"),
                             .socialAccounts = ReadRecord<std::vector<SocialAccount>>(folder / "social.json")};
    const TitleData& main = settings.titles[kMainTitle] = LoadTitle(folder / "titles" / kMainTitle, {});
    // Directory order is not specified, so loading the main title cannot be left to this loop.
    for (const fs::directory_entry& title : fs::directory_iterator(folder / "titles")) {
        const std::string id = title.path().filename();
        if (title.is_directory() && id != kMainTitle) settings.titles[id] = LoadTitle(title, main);
    }
    return settings;
}

}  // namespace Sandbox
