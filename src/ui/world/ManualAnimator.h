#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "ui/OwnComponent.h"

namespace VantorFramework::Utils {

/// Poses a state of an animator's first layer at a chosen moment.
class ManualAnimator final : public Component {
public:
    Ref<StateAnimator> anim;
    std::vector<std::string> stateNames;
    /// The `StateAnimator::Hash` of each name. The template fills it.
    std::vector<std::int32_t> stateHashes;

    StateAnimator& Animator() { return OwnComponent(*this, anim); }
    /// Whether the animator also plays by itself.
    bool IsAnimating() { return Animator().Enabled(); }
    void SetIsAnimating(bool animating) { Animator().SetEnabled(animating); }

    void Evaluate(float timeNormalized, std::string_view stateName);
    /// Raises `ArgumentOutOfRangeError` outside `stateHashes`.
    void Evaluate(float timeNormalized, int stateIndex);

    /// Keeps a time from below 0, and off 1, where a looping state is back at its start.
    static float Normalize(float time);

    DESCRIBE(ManualAnimator, (Component), anim, stateNames, stateHashes)
};

}  // namespace VantorFramework::Utils
