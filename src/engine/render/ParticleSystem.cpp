/*
 * Works out each particle afresh from its number, the play's seed and the elapsed time. `Play`
 * sets the start time and seed, `Particles` finds which numbers can be alive, and `Fly` turns a
 * number and an age into a particle or nothing. `Submit` culls the whole effect before it computes
 * any particle, then culls and queues them one by one.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "base/numbers/Saturating.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/Roster.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Seeds are counted rather than drawn, so that adding an effect never changes what the game's generator gives.
struct PlayCount {
    std::uint64_t plays = 0;
};

/// One particle's chance values: the same ones at every look (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    float Roll() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }

    float Within(ParticleSystem::Range range) { return Lerp(range.min, range.max, Roll()); }

    /// Evenly over the directions within `degrees` of forward.
    Vec3 Direction(float degrees) {
        // Equal steps along the axis cover equal areas of a sphere, so rolling the cosine avoids
        // crowding around forward. At 180 degrees it runs from 1 to -1.
        const float along = Lerp(1.0f, std::cos(glm::radians(degrees)), Roll());
        const float across = std::sqrt(std::max(1 - along * along, 0.0f));
        const float angle = Roll() * kTurn;
        return {across * std::cos(angle), across * std::sin(angle), along};
    }

private:
    std::uint64_t state_;
};

}  // namespace

void ParticleSystem::Play() {
    startTime_ = Time::Now();
    // The low 32 bits are left free for particle numbers, which keeps the seeds of successive
    // plays apart.
    seed_ = ++RunState<PlayCount>().plays << 32;
}

bool ParticleSystem::IsPlaying() const {
    return startTime_ && (loop || Time::Now() - *startTime_ < duration + lifetime.max);
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles(const Quat& camera) const {
    std::vector<Particle> alive;
    if (!IsPlaying()) return alive;
    const double elapsed = Time::Now() - *startTime_;
    const auto add = [&](std::uint64_t number, double age) {
        if (const auto particle = Fly(number, static_cast<float>(age), camera)) alive.push_back(*particle);
    };

    const int burstCount = std::clamp(burst, 0, kMaxParticles);
    for (int number = 0; number < burstCount && elapsed < lifetime.max; ++number) add(number, elapsed);
    if (!(rate > 0)) return alive;

    // Number n is born at n / rate, and `end` is the first one not yet born. Looping at a rate of
    // 10 with lives of up to 1 second, 2.5 seconds in, the candidates are 15 to 24.
    const auto end =
        SaturatingCast<std::int64_t>(std::ceil((loop ? elapsed : std::min<double>(elapsed, duration)) * rate));
    const auto oldest = SaturatingCast<std::int64_t>(std::max(0.0, (elapsed - lifetime.max) * rate));
    const std::int64_t room = kMaxParticles - std::ssize(alive);
    // When there are too many, the newest win: with room for 1000 and an `end` of 1500, it starts
    // at 500 or later.
    for (std::int64_t number = std::max(oldest, std::max(end, room) - room); number < end; ++number) {
        // Stream numbers follow on from the burst's, so no two particles share a seed. Changing
        // `burst` in flight therefore rerolls the stream.
        add(burstCount + static_cast<std::uint64_t>(number), elapsed - number / static_cast<double>(rate));
    }
    return alive;
}

// The order of the rolls is part of the result: one added or removed midway changes every value
// rolled after it, though each look still agrees with the last.
std::optional<ParticleSystem::Particle> ParticleSystem::Fly(std::uint64_t number, float age, const Quat& camera) const {
    Dice dice(seed_ + number);
    const float life = dice.Within(lifetime);
    if (!(age < life)) return std::nullopt;

    // The air turns the plain t and t^2 / 2 of a throw into these.
    const bool hasDrag = drag > 0.01f;
    // Distance under a speed that decays as e^(-drag * t), and below it the fall under the same
    // drag. At drag 1 and age 1 they give about 0.63 and 0.37 instead of 1 and 0.5. Tiny drags
    // take the plain formulas, which avoids dividing by nearly zero.
    const float glide = hasDrag ? -std::expm1(-drag * age) / drag : age;
    const float fall = hasDrag ? (age - glide) / drag : age * age / 2;

    const Transform& emitter = GetTransform();
    const float scale = emitter.Scale().y;
    const Vec3 start = (Vec3{dice.Roll(), dice.Roll(), dice.Roll()} - 0.5f) * startBox;
    const Vec3 heading = LookRotation(direction) * dice.Direction(spread);
    const Vec3 thrown = start + heading * (dice.Within(speed) * glide);

    const float startAngle = dice.Roll() * kTurn;
    const float angle = startAngle + glm::radians(dice.Within(spin)) * age;
    // Read from the right: spin about the mesh's own up axis, tip that axis towards the viewer,
    // then turn with the camera.
    const Quat rotation = faceCamera ? camera * glm::angleAxis(-kTurn / 4, kRight) * glm::angleAxis(angle, kUp)
                                     : glm::angleAxis(angle, dice.Direction(180));

    Color color = startColor * colorOverLife.Evaluate(age / life);
    if (!palette.empty()) color = color * palette[number % palette.size()];
    // Gravity is applied after the transform, so a tilted emitter still drops its particles
    // straight down.
    return Particle{emitter.TransformPoint(thrown) - kUp * (gravity * fall * scale), rotation,
                    dice.Within(size) * sizeOverLife.Evaluate(age / life) * scale, color};
}

void ParticleSystem::Submit(MeshQueue& queue) const {
    if (!mesh || !IsPlaying()) return;
    const float life = lifetime.max;
    // An upper bound on how far a particle gets, before scaling. Drag only shortens the path, so
    // it is left out. The default fields give 4 * 1.2 + 0.1 = 4.9.
    const float reach = glm::length(startBox) / 2 + speed.max * life + std::abs(gravity) * life * life / 2 + size.max;
    const Vec3 scale = glm::abs(GetTransform().Scale());
    if (!queue.View().Sees(GetTransform().Position(), reach * std::max({scale.x, scale.y, scale.z}))) return;

    const Surface shared = Material::SurfaceOf(material);
    for (const Particle& particle : Particles(queue.View().rotation)) {
        const Mat4 placement = glm::translate(Mat4(), particle.position) * glm::mat4_cast(particle.rotation);
        const Mat4 matrix = glm::scale(placement, Vec3(particle.size));
        Surface surface = shared;
        surface.color = shared.color * particle.color;
        if (queue.Sees(*mesh, matrix)) queue.Add(mesh, matrix, surface, MeshQueue::Kind::Particle);
    }
}

void ParticleSystem::OnEnable() {
    Roster<ParticleSystem>::Join(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Roster<ParticleSystem>::Leave(*this);
    startTime_.reset();
}

}  // namespace Engine
