#include "support/RoadAhead.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "game/road/Block.h"
#include "game/road/MovebleDeadBlock.h"
#include "game/road/SwitchColorPart.h"
#include "game/runner/PlayerDearTrigger.h"

namespace Testing {
namespace {

/// Nothing on the road is longer than this.
constexpr float kLongestThing = 6;
/// In seconds: sightings further apart than this leave the moments between them unseen. A frame is a sixtieth.
constexpr double kSightingGap = 0.05;

/// Seconds for which it is taken to last longer, at both ends: contacts lag behind the picture by a frame or so. Any
/// longer, and at top speed it sees no way between the rows of a part.
float CautionFor(Encounter::Kind kind) {
    return kind == Encounter::Kind::Obstacle || kind == Encounter::Kind::WrongBlock ? 0.03f : 0;
}

Vec3 CenterOf(const Collider& collider) {
    return collider.GetTransform().TransformPoint(collider.Center());
}

/// Along the world's axes.
Vec3 HalfSizeOf(const Collider& collider) {
    const Mat4& matrix = collider.GetTransform().Matrix();
    Vec3 half;
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * (collider.Size()[axis] / 2);
    return half;
}

}  // namespace

RoadAhead::RoadAhead(const LevelView& view)
    : view_(view),
      board_(view.board->GetComponent<Collider>()),
      body_(view.runner->Owner().GetComponentInChildren<PlayerDearTrigger>()->GetComponent<Collider>()) {
    for (Collider* collider : Scenes::FindAll<Collider>()) {
        const SceneObject& object = collider->Owner();
        Thing thing{.collider = collider, .x = CenterOf(*collider).x, .block = object.GetComponent<Block>()};
        if (const auto* swing = object.GetComponentInParent<MovebleDeadBlock>()) thing.period = 2 * swing->moveTime;
        const bool matters = thing.block || object.Tag() == Tags::kCoin || object.Tag() == Tags::kDead;
        if (matters || object.GetComponent<SwitchColorPart>()) things_.push_back(thing);
    }
    std::ranges::stable_sort(things_, {}, &Thing::x);

    const auto isGate = [](const Thing& thing) { return thing.collider->GetComponent<SwitchColorPart>() != nullptr; };
    Ref<Collider> gate;
    for (Thing& thing : things_) {
        if (isGate(thing)) gate = thing.collider;
        thing.gate = gate;
    }
    std::erase_if(things_, isGate);
    for (Thing& thing : things_) {
        if (thing.period > 0) moving_.push_back(&thing);
    }
}

void RoadAhead::Watch() {
    for (Thing* thing : moving_) {
        // Game time stands still while the app is paused, and so does everything that moves.
        if (!thing->sightings.empty() && thing->sightings.back().time >= Time::Now()) continue;
        thing->sightings.push_back({Time::Now(), CenterOf(*thing->collider).z});
    }
}

bool RoadAhead::KnowsTheRoad() const {
    return std::ranges::all_of(moving_, [](const Thing* thing) {
        return !thing->sightings.empty() &&
               thing->sightings.back().time - thing->sightings.front().time >= thing->period;
    });
}

float RoadAhead::Thing::ZIn(float seconds) const {
    if (period <= 0) return CenterOf(*collider).z;
    const double now = Time::Now();
    // The swing repeats, so a moment to come looks like the same moment of a swing seen before, the latest one best.
    double time = now + seconds - period * std::ceil(seconds / period);
    for (; !sightings.empty() && time >= sightings.front().time - kSightingGap; time -= period) {
        const auto seen = std::ranges::lower_bound(sightings, time, {}, &Sighting::time);
        if (seen != sightings.end() && seen->time - time <= kSightingGap) return seen->z;
    }
    // Not seen at that moment of any swing: it is taken to stay where it is.
    return CenterOf(*collider).z;
}

Encounter::Kind RoadAhead::KindOf(const Thing& thing) const {
    using enum Encounter::Kind;
    if (!thing.block) return thing.collider->Owner().Tag() == Tags::kCoin ? Coin : Obstacle;
    Color wanted = view_.level->CurrentMainColor();
    if (thing.gate && !view_.board->IsBonusBatteryActive() && CenterOf(*thing.gate).x > view_.RunnerPosition().x) {
        wanted = thing.gate->GetComponent<SwitchColorPart>()->colorPanel->color.WithAlpha(wanted.a);
    }
    return thing.block->CurrentColor() == wanted ? RightBlock : WrongBlock;
}

std::vector<Encounter> RoadAhead::Within(float seconds, float metresPerSecond) const {
    const float x = view_.RunnerPosition().x;
    const float last = x + seconds * metresPerSecond + kLongestThing / 2;
    std::vector<Encounter> encounters;
    for (auto thing = std::ranges::lower_bound(things_, x - kLongestThing / 2, {}, &Thing::x);
         thing != things_.end() && thing->x < last; ++thing) {
        if (!thing->collider || (thing->block && thing->block->IsCollected())) continue;
        const Encounter::Kind kind = KindOf(*thing);
        const Collider& toucher = kind == Encounter::Kind::Obstacle ? *body_ : *board_;
        const Vec3 reach = HalfSizeOf(*thing->collider) + HalfSizeOf(toucher);
        const float distance = CenterOf(*thing->collider).x - CenterOf(toucher).x;
        const float caution = CautionFor(kind);
        const float begins = std::max(0.0f, (distance - reach.x) / metresPerSecond - caution);
        const float ends = (distance + reach.x) / metresPerSecond + caution;
        if (ends <= 0 || begins > seconds) continue;
        const auto [minZ, maxZ] = std::minmax({thing->ZIn(begins), thing->ZIn((begins + ends) / 2), thing->ZIn(ends)});
        encounters.push_back({kind, begins, ends, minZ - reach.z, maxZ + reach.z});
    }
    return encounters;
}

}  // namespace Testing
