#pragma once

#include <optional>
#include <string>

#include "playtest/play/Sight.h"

namespace Playtest {

/// Checks that what the player has when the app quits is there again when it starts anew on the same data folder: the
/// level, the money, the consent to the privacy policy, and the Kovits. Throws `Error` at whatever went missing.
class RelaunchReferee {
public:
    /// Call it just before the app quits, or once it has.
    void Remember();
    /// Call it when the app has been started again.
    void Relaunched() { relaunched_ = waiting_; }
    /// Call it after every frame of the new start, with the backend's balance where there is one. True in the frame in
    /// which it has seen the start screen and found the level, the money and the consent; it goes on to watch the
    /// Kovits until they are first shown, or the player leaves that start screen.
    bool Check(const Sight& sight, std::optional<int> ledgerKovits);

    /// Whether a quit was remembered and its start screen not yet checked.
    bool Waiting() const { return waiting_; }
    /// Whether the Kovits of the new start are still to be seen.
    bool WatchesKovits() const { return watchesKovits_; }

private:
    bool waiting_ = false;
    bool relaunched_ = false;
    bool watchesKovits_ = false;
    int level_ = 1;
    int money_ = 0;
    bool consented_ = false;
    std::optional<int> kovits_;
    int keptKovits_ = 0;
    std::string keptFor_;
    std::optional<int> lastShown_;
    int framesShown_ = 0;
};

}  // namespace Playtest
