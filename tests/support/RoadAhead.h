#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "support/LevelView.h"

class Block;

namespace Testing {

/// Something that the runner will pass soon, and touches if it is between `minZ` and `maxZ` at the time.
struct Encounter {
    enum class Kind { RightBlock, WrongBlock, Coin, Obstacle };

    Kind kind;
    /// Seconds from now.
    float begins;
    float ends;
    float minZ;
    float maxZ;
};

/// What a player makes of the road in front of the runner. It foresees a moving obstacle by having watched it swing,
/// and judges the blocks behind a gate by the gate's colour.
class RoadAhead {
public:
    /// For a level whose road stands.
    explicit RoadAhead(const LevelView& view);

    /// Call it every frame from the level's load, whatever is on the screen: a moving obstacle is foreseen only once a
    /// whole swing of it has been seen. A second call in the same frame changes nothing.
    void Watch();

    /// Whether it has watched every moving obstacle for a whole swing, and so knows where each will be.
    bool KnowsTheRoad() const;

    std::vector<Encounter> Within(float seconds, float metresPerSecond) const;

private:
    struct Sighting {
        double time;
        float z;
    };

    struct Thing {
        Ref<Collider> collider;
        /// Where along the road it was first seen.
        float x = 0;
        Ref<Block> block;
        /// The last gate before it.
        Ref<Collider> gate;
        /// Of a moving obstacle: how long one swing there and back takes, and where it has been.
        float period = 0;
        std::vector<Sighting> sightings;

        float ZIn(float seconds) const;
    };

    Encounter::Kind KindOf(const Thing& thing) const;

    LevelView view_;
    /// The runner's two triggers.
    Ref<Collider> board_;
    Ref<Collider> body_;
    /// In order along the road.
    std::vector<Thing> things_;
    std::vector<Thing*> moving_;
};

}  // namespace Testing
