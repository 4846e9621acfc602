#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshQueue;

/// Throws small copies of a mesh, in a burst or a stream, on game time. Nothing is simulated: a particle's whole flight
/// follows from its number and the time, so an effect that is not drawn costs nothing. The particles therefore move
/// and scale with the object, and a changed field shows on those already flying.
class ParticleSystem final : public Component {
public:
    /// No more than this many show at once.
    static constexpr int kMaxParticles = 1000;

    /// Each particle takes a value of its own in between.
    struct Range {
        float min = 0;
        float max = 0;
    };

    struct Particle {
        Vec3 position;
        Quat rotation;
        float size;
        Color color;
    };

    /// Starts from the beginning, with new particles. Disabling the system ends it.
    void Play();
    /// True while it emits, or something it emitted may still be flying.
    bool IsPlaying() const;

    /// Those alive now, in world space, turned to a camera with this rotation where they face it.
    std::vector<Particle> Particles(const Quat& camera = {}) const;

    void Submit(MeshQueue& queue) const;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

    /// For how many seconds it emits, unless it loops; particles outlive that.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Particles at the start, and then per second.
    int burst = 0;
    float rate = 0;

    /// The size of the box they start in, around the object.
    Vec3 startBox;
    /// They leave along this local direction, give or take `spread` degrees; 180 is every way.
    Vec3 direction = kUp;
    float spread = 30;
    Range speed{2, 4};
    Range lifetime{0.8f, 1.2f};
    Range size{0.1f, 0.1f};
    /// The pull along the world's down, in metres per second squared, and the rate at which the air slows them.
    float gravity = 0;
    float drag = 0;
    /// Degrees per second.
    Range spin;
    /// Keeps the mesh's top towards the camera, as suits a disc or a quad. Otherwise it tumbles.
    bool faceCamera = false;

    /// Multiplied by the material's colour, and by one of `palette` when that has any.
    Color startColor;
    std::vector<Color> palette;
    /// Both over a life from 0 to 1.
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Smooth({{0.7f, 1}, {1, 0}});

private:
    std::optional<Particle> Fly(std::uint64_t number, float age, const Quat& camera) const;

    std::optional<double> startTime_;
    std::uint64_t seed_ = 0;

    DESCRIBE(ParticleSystem, (Component), mesh, material, duration, loop, playOnEnable, burst, rate, startBox,
             direction, spread, speed, lifetime, size, gravity, drag, spin, faceCamera, startColor, palette,
             colorOverLife, sizeOverLife)
};

}  // namespace Engine
