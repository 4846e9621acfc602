#pragma once

#include "playtest/play/Sight.h"

namespace Playtest {

/// Watches every loss: the lose screen must offer the second chance, with its full countdown, whenever a rewarded ad is
/// ready and the level has not granted one yet, and must not offer it once granted. Throws `Error` otherwise. It knows
/// nothing that a restart would make wrong.
class SecondChanceReferee {
public:
    /// Call it once after every frame.
    void Check(const Sight& sight);

    int Offered() const { return offered_; }

private:
    int loads_ = 0;
    bool lost_ = false;
    /// At the end of the last frame, so that a loss counts as one with an ad ready only when one was ready all through
    /// its frame.
    bool readyBefore_ = false;
    int offered_ = 0;
};

}  // namespace Playtest
