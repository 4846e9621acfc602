/*
 * Each stored value is an `Entry`, a preference key with its fallback, and the public getters and
 * setters forward to one. Every write ends in `Entry::Set`, which saves at once unless `InOneSave`
 * has raised the shared depth.
 */
#include "game/save/SaveController.h"

#include <string_view>

#include "base/numbers/Saturating.h"
#include "engine/runtime/RunState.h"
#include "engine/storage/Preferences.h"
#include "game/Game.h"

namespace SaveController {
namespace {

/// How many `InOneSave` calls are under way: while any is, a change waits for the outermost one's save.
struct HeldSaves {
    int depth = 0;
};

struct Entry {
    std::string_view key;
    int fallback = 0;

    int Get() const { return Preferences::GetInt(key, fallback); }
    // Saturates, so a sum past the largest int stays there instead of wrapping to a negative
    // amount.
    void Add(int amount) const { Set(SaturatingAdd(Get(), amount)); }
    void Set(int value) const {
        Preferences::SetInt(key, value);
        if (RunState<HeldSaves>().depth == 0) Preferences::Save();
    }
};

// The string is the key in the store: changing it makes an existing value read as the fallback.
constexpr Entry kVibration{"vibration", 1};
constexpr Entry kSound{"sound", 1};
constexpr Entry kMoney{"money"};
constexpr Entry kCurrentLevel{"current_level", 1};
constexpr Entry kKickLevel{"kick_level"};
constexpr Entry kSpeedLevel{"speed_level"};
constexpr Entry kScoreLevel{"score_level"};
constexpr Entry kBestScore{"best_score"};

}  // namespace

void InOneSave(const std::function<void()>& changes) {
    int& depth = RunState<HeldSaves>().depth;
    ++depth;
    try {
        changes();
    } catch (...) {
        // The depth must come down on a throw too, or later changes would go on waiting for a
        // save.
        --depth;
        throw;
    }
    // A nested call goes from 2 to 1 and saves nothing; the outermost reaches 0 and saves for
    // both.
    if (--depth == 0) Preferences::Save();
}

bool GetVibrationState() {
    return kVibration.Get() == 1;
}

void SetVibrationState(bool state) {
    // The bool is stored as 1 or 0, and the getter takes anything but 1 as off.
    kVibration.Set(state);
}

bool GetSoundState() {
    return kSound.Get() == 1;
}

void SetSoundState(bool state) {
    kSound.Set(state);
}

int GetMoney() {
    return kMoney.Get();
}

void SetMoney(int money) {
    kMoney.Set(money);
}

void AddMoney(int money) {
    kMoney.Add(money);
}

int GetCurrentLevel() {
    return kCurrentLevel.Get();
}

void SetNextCurrentLevel() {
    kCurrentLevel.Add(1);
}

int GetKickLevel() {
    return kKickLevel.Get();
}

int GetSpeedLevel() {
    return kSpeedLevel.Get();
}

int GetScoreLevel() {
    return kScoreLevel.Get();
}

void IncreaseKickLevel() {
    kKickLevel.Add(1);
}

void IncreaseSpeedLevel() {
    kSpeedLevel.Add(1);
}

void IncreaseScoreLevel() {
    kScoreLevel.Add(1);
}

int GetBestScore() {
    return kBestScore.Get();
}

void SetBestScore(int score) {
    kBestScore.Set(score);
}

}  // namespace SaveController
