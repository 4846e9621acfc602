/*
 * Turns linear progress, clamped to 0 to 1, into an eased share with one polynomial per curve.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Math.h"

namespace Engine {

float Eased(Ease ease, float progress) {
    constexpr float kSwing = 1.7f;
    const float done = Clamp01(progress);
    const float left = 1 - done;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return done * done;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return done * done * (3 - 2 * done);
        // Passes 1 from a progress of about 0.37, peaks near 1.1 at about 0.58, then falls back to
        // 1.
        case Ease::Overshoot: return 1 - left * left * (left - kSwing * done);
    }
    return done;
}

}  // namespace Engine
