#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays an `AnimationGraph` on its object and those below it, on game time, while it is enabled.
/// A layer that the graph lacks raises `ArgumentOutOfRangeError`; a state or joint that is not there, `ArgumentError`.
class StateAnimator final : public Component {
public:
    /// What stands for a state's name in `Play`; the same in every run.
    static std::int32_t Hash(std::string_view stateName);

    const std::shared_ptr<const AnimationGraph>& Graph() const { return graph_; }
    /// Every layer starts again, in its first state and at its own weight. Parameters stay.
    void SetGraph(std::shared_ptr<const AnimationGraph> graph);

    /// Enters the state, fading as it says.
    void Play(std::string_view state, int layer = 0);
    /// Jumps to a moment of the state and shows it at once, also while disabled.
    void Play(std::string_view state, int layer, float normalizedTime);
    void Play(std::int32_t stateHash, int layer, float normalizedTime);

    /// Takes every layer that has a state with this trigger to that state.
    void SetTrigger(std::string_view trigger);
    void SetFloat(const std::string& parameter, float value) { parameters_[parameter] = value; }
    void SetLayerWeight(int layer, float weight);

    const std::string& StateName(int layer = 0);
    /// How many times over the layer's state has played its clip: 0.5 is half-way. It goes on growing past the end.
    float NormalizedTime(int layer = 0);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AnimatorSystem;

    struct Layer {
        const AnimationState* state = nullptr;
        /// The rig's joint for each of the state's tracks.
        std::vector<int> joints;
        float time = 0;
        float weight = 1;
    };

    /// Starts the graph at its first use, when the joints are there.
    void Prepare();
    Layer& LayerAt(int layer);
    const AnimationState& Find(std::int32_t stateHash, int layer, std::string_view name);
    void Enter(Layer& layer, const AnimationState& state);
    void Jump(const AnimationState& state, int layer, float normalizedTime);
    void Advance(float seconds);
    void Show();

    std::shared_ptr<const AnimationGraph> graph_;
    std::vector<Layer> layers_;
    std::map<std::string, float> parameters_;
    Rig rig_;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;

    DESCRIBE(StateAnimator, (Component), graph_)
};

}  // namespace Engine
