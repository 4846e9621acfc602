/*
 * Puts free functions in front of one `PreferenceStore` that belongs to the current run. Each
 * function reaches it through `Store`, so whichever is called first opens the file. Changes stay
 * in memory until an explicit `Save`, a pause, or the end of a run in which the app has quit.
 */
#include "engine/storage/Preferences.h"

#include "base/lifetime/Tracked.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/RunState.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine::Preferences {
namespace {

struct OpenStore final : Tracked {
    PreferenceStore store{Application::DataFolder() / "preferences.sqlite"};

    OpenStore() { Application::PauseChanged().Add(this, &OpenStore::OnPauseChanged); }

    /// Later than the quit event, so that what the app stores on its way out is kept too.
    ~OpenStore() override {
        // A run that ends without a quit does not save here, so its unsaved changes are dropped
        // with the store.
        if (Application::HasQuit()) store.Save();
    }

    void OnPauseChanged(bool paused) {
        // Resuming needs no save, and pausing with nothing changed returns before the database is
        // touched.
        if (paused) store.Save();
    }
};

PreferenceStore& Store() {
    return RunState<OpenStore>().store;
}

}  // namespace

void Open() {
    // The returned reference is not needed; the call is made for opening the file and for the
    // exception that this may throw.
    Store();
}

int GetInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}

bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void Save() {
    Store().Save();
}

}  // namespace Engine::Preferences
