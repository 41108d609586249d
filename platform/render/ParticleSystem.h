#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Rgba.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/EnabledList.h"
#include "platform/render/FloatRange.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// Where particles live once emitted: moving with the emitter, or left behind in the world.
enum class SimulationSpace { Local, World };
VORK_REFLECT_ENUM(SimulationSpace)

struct ParticleBurst {
    VORK_REFLECT_STRUCT(ParticleBurst)

    // Seconds into each cycle.
    float time = 0.0F;
    int32_t count = 10;
};

// Emits particles from its object's position in a cone around the object's up axis
// (`spreadAngle` degrees from it; 180 sends them every way), at a steady rate and in bursts,
// for `duration` seconds per cycle, cycling while `looping`. Particles fly with gravity, and
// grow and change colour over their life. Simulated after each frame's updates with the run's
// random source, so a seed replays the same particles. Enabling it plays it when
// `playOnAwake`; disabling it clears it.
class ParticleSystem : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(ParticleSystem, ::Platform::SceneComponent)

    struct Particle {
        // In the emitter's space when simulated locally, else in world space.
        Vec3 position;
        Vec3 velocity;
        float age = 0.0F;
        float lifetime = 1.0F;
        float size = 1.0F;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.0F;
    // Particles per second while playing, up to kMaxEmissionRate.
    float emissionRate = 10.0F;
    std::vector<ParticleBurst> bursts;
    FloatRange startLifetime{1.0F, 1.0F};
    FloatRange startSpeed{2.0F, 2.0F};
    FloatRange startSize{0.3F, 0.3F};
    // A particle's size at the end of its life, as a multiple of its start size.
    float endSizeFactor = 1.0F;
    Rgba startColor = Rgba::White();
    Rgba endColor{1.0F, 1.0F, 1.0F, 0.0F};
    // Multiple of the standard downward gravity of 9.81 m/s².
    float gravityModifier = 0.0F;
    float spreadAngle = 25.0F;
    // Particles start anywhere within this distance of the emitter.
    float radius = 0.0F;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Up to kMaxParticles; emitting stops while that many are out.
    int32_t maxParticles = 200;

    static constexpr int32_t kMaxParticles = 10000;
    static constexpr float kMaxEmissionRate = 1.0e6F;

    static const EnabledList<ParticleSystem>& AllEnabled();

    // Starts emitting from the beginning of a cycle (a playing system starts over); particles
    // already out live on. Bursts at time 0 come out at once.
    void Play();
    // Emits no more; particles already out live on.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits that many particles now, within the maximum.
    void Emit(int32_t count);

    bool IsPlaying() const { return playing_; }
    // Playing, or particles still out.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    Rgba ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Simulate(float dt);
    void EmitOverTime(float dt);
    // The bursts timed after `from` and no later than `to` in the cycle.
    void EmitBursts(float from, float to);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0F;
    // Fractions of a particle owed by the steady rate.
    double owed_ = 0.0;
};

}  // namespace Platform
