/*
 * Poses an animator by playing a state from a given normalized time, found by name or by an index
 * into the hashes.
 */
#include "ui/world/ManualAnimator.h"

#include <cmath>

#include "base/errors/Error.h"

namespace VantorFramework::Utils {
namespace {

bool IsAboutOne(float time) {
    return std::abs(time - 1) < 1e-6f;
}

}  // namespace

float ManualAnimator::Normalize(float time) {
    if (time < 0) return 0;
    return IsAboutOne(time) ? 0.999f : time;
}

void ManualAnimator::Evaluate(float timeNormalized, std::string_view stateName) {
    Animator().Play(stateName, 0, Normalize(timeNormalized));
}

void ManualAnimator::Evaluate(float timeNormalized, int stateIndex) {
    if (stateIndex < 0 || stateIndex >= std::ssize(stateHashes)) {
        throw ArgumentOutOfRangeError(Owner().Name() + " has no state " + std::to_string(stateIndex));
    }
    // An index stops a little earlier than a name: 1 becomes 0.99 here, which Normalize leaves
    // alone, but 0.999 there. Below 0 both give 0, and 1.5 passes unchanged.
    Animator().Play(stateHashes[stateIndex], 0, Normalize(IsAboutOne(timeNormalized) ? 0.99f : timeNormalized));
}

}  // namespace VantorFramework::Utils
