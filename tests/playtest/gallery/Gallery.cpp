/*
 * Keeps the register of picture series and runs them. The `GALLERY` macro adds a factory at
 * start-up; `ShootAll` makes a new fixture from it for each language, and `Take` poses it and
 * judges it by its error log. One `Shoot` thus gives three shapes in two languages, six files in
 * all.
 */
#include "playtest/gallery/Gallery.h"

#include <map>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Guarded.h"
#include "support/Screenshot.h"

namespace Playtest {

using namespace Engine;

namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

constexpr ScreenShape kShapes[] = {{"9x16", 540, 960}, {"3x4", 720, 960}, {"9x21", 450, 1050}};

std::map<std::string, Gallery::Factory>& AllSeries() {
    // Built on first use, because series register from static initialisers in other files, whose
    // order is not fixed. Being a map, it runs the series by name, and a second series of the same
    // name is refused.
    static std::map<std::string, Gallery::Factory> series;
    return series;
}

}  // namespace

bool Gallery::Add(std::string name, Factory create) {
    return AllSeries().emplace(std::move(name), create).second;
}

bool Gallery::ShootAll(const std::filesystem::path& folder) {
    bool sound = true;
    for (const auto& [name, create] : AllSeries()) {
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
            // `&=` does not short-circuit, so the remaining series still run after one has failed.
            sound &= create()->Take(name, folder, language);
        }
    }
    return sound;
}

bool Gallery::Take(const std::string& name, const std::filesystem::path& folder, SystemLanguage language) {
    folder_ = folder / ToLower(EnumName(language));
    // Set before `Pose`, which boots the app, so that the app starts in this language.
    Phone().settings.language = EnumName(language);
    Guarded(typeid(*this), [this] { Pose(); });
    // The app is torn down before the log is read, so that errors logged on the way down count
    // too.
    runtime.reset();

    const std::vector<std::string> errors = log.TakeErrors();
    for (const std::string& error : errors) fmt::print(stderr, "{} in {}: {}\n", name, EnumName(language), error);
    return errors.empty();
}

void Gallery::Shoot(const std::string& name) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    std::filesystem::create_directories(folder_);
    for (const ScreenShape& shape : kShapes) {
        Testing::Screenshot(*this, shape.width, shape.height)
            .SavePng(folder_ / fmt::format("{}-{}.png", name, shape.name));
    }
    // Puts back the size from before the pictures and lets frames pass, so that the series goes on
    // tapping in the layout it had.
    Screen::SetSize(width, height);
    Frames();
}

}  // namespace Playtest
