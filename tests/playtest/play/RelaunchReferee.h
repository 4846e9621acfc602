#pragma once

#include <optional>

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
    /// Call it after every frame of the new start, with the backend's balance where there is one. True once it has
    /// seen the start screen and found all that was remembered; call it no more then.
    bool Check(const Sight& sight, std::optional<int> ledgerKovits);

    /// Whether a quit was remembered and not yet found whole again.
    bool Waiting() const { return waiting_; }

private:
    bool waiting_ = false;
    bool relaunched_ = false;
    int level_ = 1;
    int money_ = 0;
    bool consented_ = false;
    std::optional<int> kovits_;
};

}  // namespace Playtest
