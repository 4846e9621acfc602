/*
 * Runs each layer of an animation graph as a small state machine and shows the blended result
 * through a rig. The graph is started lazily: whatever needs layers goes through `Prepare`, which
 * enters the first state of each. Every frame the system advances the running animators, which
 * move their layers' clocks, follow transitions, show the pose and only then call end events. All
 * layers share one rig and one fade. Layers point into the graph, so the two must be replaced
 * together.
 */
#include "engine/animation/StateAnimator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/errors/Error.h"
#include "engine/animation/Ease.h"
#include "engine/render/Roster.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/Time.h"

namespace Engine {

struct AnimatorSystem final : Subsystem {
    void OnAnimate() override {
        // A copy: an end event may switch animators on and off.
        const auto members = Roster<StateAnimator>::Members();
        running.assign(members.begin(), members.end());
        for (StateAnimator* animator : running) {
            // Asked again for each animator, because an end event earlier in this loop may have
            // disabled it.
            if (animator->IsRunning()) Guarded(typeid(*animator), [&] { animator->Advance(Time::Delta()); });
        }
    }

    std::vector<StateAnimator*> running;
};

std::int32_t StateAnimator::Hash(std::string_view stateName) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // Bytes are taken as unsigned so that characters beyond ASCII hash alike whether or not the
    // platform's `char` is signed.
    for (const unsigned char byte : stateName) hash = (hash ^ byte) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

void StateAnimator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
    graph_ = std::move(graph);
    // The layers hold pointers into the old graph. Empty layers also tell `Prepare` to start the
    // new one at its next use.
    layers_.clear();
}

void StateAnimator::Play(std::string_view state, int layer) {
    // `Find` comes first: it prepares the layers and checks the number, and if it throws, the
    // current state plays on.
    const AnimationState& found = Find(Hash(state), layer, state);
    Enter(LayerAt(layer), found);
}

void StateAnimator::Play(std::string_view state, int layer, float normalizedTime) {
    Jump(Find(Hash(state), layer, state), layer, normalizedTime);
}

void StateAnimator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    Jump(Find(stateHash, layer, std::to_string(stateHash)), layer, normalizedTime);
}

void StateAnimator::SetTrigger(std::string_view trigger) {
    Prepare();
    // An empty trigger does nothing; otherwise it would match states whose own trigger is empty.
    for (std::size_t i = 0; i < layers_.size() && !trigger.empty(); ++i) {
        const auto& states = graph_->layers[i].states;
        const auto state = std::ranges::find(states, trigger, &AnimationState::trigger);
        // A layer that is already in the state is not restarted.
        if (state != states.end() && &*state != layers_[i].state) Enter(layers_[i], *state);
    }
}

void StateAnimator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = weight;
}

const std::string& StateAnimator::StateName(int layer) {
    return LayerAt(layer).state->name;
}

float StateAnimator::NormalizedTime(int layer) {
    return LayerAt(layer).time;
}

void StateAnimator::OnEnable() {
    RunState<AnimatorSystem>();
    Roster<StateAnimator>::Join(*this);
}

void StateAnimator::OnDisable() {
    Roster<StateAnimator>::Leave(*this);
}

void StateAnimator::Prepare() {
    if (!graph_ || !layers_.empty()) return;
    // Built aside and moved in at the end, so that an error half-way leaves `layers_` empty and
    // the next use tries again.
    std::vector<Layer> layers;
    for (const AnimationLayer& layer : graph_->layers) {
        if (layer.states.empty()) throw ArgumentError(Owner().Name() + " has an animation layer without states");
        Enter(layers.emplace_back(Layer{.weight = layer.weight}), layer.states.front());
    }
    layers_ = std::move(layers);
}

StateAnimator::Layer& StateAnimator::LayerAt(int layer) {
    Prepare();
    if (layer >= 0 && layer < std::ssize(layers_)) return layers_[layer];
    throw ArgumentOutOfRangeError(fmt::format("{} has no animation layer {}", Owner().Name(), layer));
}

const AnimationState& StateAnimator::Find(std::int32_t stateHash, int layer, std::string_view name) {
    LayerAt(layer);
    for (const AnimationState& state : graph_->layers[layer].states) {
        if (Hash(state.name) == stateHash) return state;
    }
    throw ArgumentError(fmt::format("{} has no animation state {}", Owner().Name(), name));
}

void StateAnimator::Enter(Layer& layer, const AnimationState& state) {
    std::vector<int> joints;
    // Binding can throw, so it is finished before the layer changes. The joints end up in the
    // order of the tracks, which `Show` relies on.
    for (const AnimationTrack& track : state.clip.tracks) joints.push_back(rig_.Bind(Owner(), track));
    layer = {&state, std::move(joints), 0, layer.weight};
    // The fade covers the whole rig: a new one replaces a fade that another layer began, while a
    // state without a fade lets a running one go on.
    if (state.fadeSeconds > 0) {
        rig_.BeginFade();
        fadeSeconds_ = fadeLeft_ = state.fadeSeconds;
    }
}

void StateAnimator::Jump(const AnimationState& state, int layer, float normalizedTime) {
    // The callers have been through `Find`, so the layer is known to exist.
    Enter(layers_[layer], state);
    layers_[layer].time = std::max(0.0f, normalizedTime);
    // Cancels the fade that `Enter` may have begun, and any other still running, so the moment
    // asked for shows in full.
    fadeLeft_ = 0;
    Show();
}

void StateAnimator::Advance(float seconds) {
    constexpr float kShortestClip = 0.001f;
    Prepare();
    std::vector<const AnimationClip*> ended;
    for (int i = 0; i < std::ssize(layers_); ++i) {
        Layer& layer = layers_[i];
        const AnimationState& state = *layer.state;
        const auto parameter = parameters_.find(state.speedParameter);
        // A missing parameter means normal speed; a negative one stops the clip rather than
        // running it backwards.
        const float speed = parameter == parameters_.end() ? 1 : std::max(0.0f, parameter->second);
        // The next whole round for a looping clip: from 1.9 the end is 2, and a step to 2.05
        // passes it. Other clips have a single end at 1, which counts once although time goes on
        // growing.
        const float end = state.clip.loops ? std::floor(layer.time) + 1 : 1;
        const bool wasBeforeEnd = layer.time < end;
        // Time counts in clip lengths: 0.1 s at speed 1.5 in a 2 s clip adds 0.075.
        layer.time += seconds * speed / std::max(kShortestClip, state.clip.seconds);
        if (!wasBeforeEnd || layer.time < end) continue;

        if (state.clip.onEnd) ended.push_back(&state.clip);
        // The next state starts at 0; what this step ran past the end is dropped.
        if (!state.next.empty()) Play(state.next, i);
    }
    fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
    Show();

    // Last, and with the graph held: an event may play another state or set another graph.
    const auto graph = graph_;
    for (const AnimationClip* clip : ended) clip->onEnd(Owner());
}

void StateAnimator::Show() {
    rig_.Reset();
    for (const Layer& layer : layers_) {
        const AnimationClip& clip = layer.state->clip;
        // A looping clip at 2.25 is read at 0.25, while another one past its end holds its last
        // moment.
        const float time = clip.loops ? glm::fract(layer.time) : Clamp01(layer.time);
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            // Layers blend in order, each over those before: 4 at weight 1, then 10 at weight 0.5,
            // gives 7.
            rig_.Blend(layer.joints[i], clip.tracks[i].channel, clip.tracks[i].curve.Evaluate(time), layer.weight);
        }
    }
    rig_.Show(fadeLeft_ > 0 ? Eased(Ease::InOut, 1 - fadeLeft_ / fadeSeconds_) : 1);
}

}  // namespace Engine
