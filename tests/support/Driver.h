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

    /// Sends the actions for the next frame. On the start screen that is the press which starts the level. It watches
    /// the road first.
    void Act();
    /// Keeps an eye on the road of the level that is loaded, so that it knows how things move by the time it runs
    /// there. Call it after every frame, whatever is on the screen.
    void Watch();

    /// Whether it has watched the road long enough to start: it knows how everything on it moves.
    bool KnowsTheRoad() const { return road_ && road_->KnowsTheRoad(); }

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
