#pragma once

#include <optional>

#include "support/LevelView.h"
#include "support/RoadAhead.h"

namespace Testing {

/// The finger of a player during a run: it drags the runner along the best line it can see, and taps the force bar in
/// the run-up. It only reads the scene and sends pointer actions, and picks up whichever level is loaded.
class Driver {
public:
    /// Goes for obstacles and wrong blocks instead of round them.
    bool triesToLose = false;
    int tapsPerSecond = 6;

    /// Sends the actions for the next frame. On the start screen that is the press which starts the level.
    void Act();

    /// A place on the screen where no button is, to start the level and to drag.
    static Vec2 FreeSpot();

private:
    void Drag();
    void TapForceBar();
    /// The sideways offset to make for now.
    float ChooseLine() const;

    LevelView view_;
    std::optional<RoadAhead> road_;
    int frame_ = 0;
    float line_ = 0;
};

}  // namespace Testing
