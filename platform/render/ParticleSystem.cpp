/*
 * Simulates particles on the CPU. Each LateUpdate ages and moves the particles already out, then,
 * while playing, emits new ones from the steady rate and from the bursts that have come due. Both
 * go through Emit, which holds the count to maxParticles. The cycle clock and the fraction owed
 * carry over between frames and are reset by Play. Each particle takes its random draws in a fixed
 * order, so adding or moving a draw changes what a seed produces.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/math/Quat.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

constexpr float kGravity = 9.81F;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0F;

EnabledList<ParticleSystem>& Registry() {
    return RunState::Part<EnabledList<ParticleSystem>>();
}

// Uniform over the cap of the unit sphere within `angle` radians of up.
Vec3 DirectionInCone(float angle) {
    // Equal steps in height cut equal areas from a sphere, so drawing the cosine evenly spreads
    // directions evenly; drawing the angle would crowd them near up. For 60 degrees the cosine
    // lies between 0.5 and 1.
    const float cosine = Random::Range(std::cos(angle), 1.0F);
    const float around = Random::Range(0.0F, 2.0F * std::numbers::pi_v<float>);
    // Rounding could push the difference just below zero, where the square root would give NaN.
    const float sine = std::sqrt(std::max(0.0F, 1.0F - cosine * cosine));
    return {sine * std::cos(around), cosine, sine * std::sin(around)};
}

}  // namespace

const EnabledList<ParticleSystem>& ParticleSystem::AllEnabled() {
    return Registry();
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0F;
    owed_ = 0.0;
    // EmitBursts leaves out its lower bound, so starting from 0 would miss a burst timed at 0.
    EmitBursts(-std::numeric_limits<float>::infinity(), 0.0F);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int32_t count) {
    const int32_t room = std::max(maxParticles, 0) - static_cast<int32_t>(particles_.size());
    // With a maximum of 200 and 195 out, a request for 10 emits 5; the rest are dropped, not owed.
    // Room can be negative if code lowers the maximum while particles are out, and a negative
    // count emits nothing.
    const int32_t emitted = std::min(count, std::max(room, 0));
    const Transform& t = GetTransform();
    const bool world = simulationSpace == SimulationSpace::World;
    // In world space the emitter's pose is applied once, at birth, so later movement of the
    // emitter leaves the particle alone. In local space positions stay relative to the emitter.
    const Quat rotation = world ? t.Rotation() : Quat::Identity();
    const Vec3 origin = world ? t.Position() : Vec3::Zero();
    for (int32_t i = 0; i < emitted; ++i) {
        Particle p;
        p.lifetime = std::max(startLifetime.Draw(), 0.0F);
        const float speed = startSpeed.Draw();
        p.size = startSize.Draw();
        const Vec3 direction = DirectionInCone(std::clamp(spreadAngle, 0.0F, 180.0F) * kDegrees);
        // An angle of pi covers the whole sphere, so the offset can point any way whatever the
        // spread.
        const Vec3 offset = DirectionInCone(std::numbers::pi_v<float>) * (radius * Random::Value());
        p.position = origin + rotation * offset;
        p.velocity = rotation * (direction * speed);
        particles_.push_back(p);
    }
}

Rgba ParticleSystem::ColorOf(const Particle& particle) const {
    // A lifetime of zero counts as fully aged, which avoids dividing by zero.
    return Rgba::Lerp(startColor, endColor,
                      particle.lifetime > 0.0F ? particle.age / particle.lifetime : 1.0F);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t =
        particle.lifetime > 0.0F ? std::clamp(particle.age / particle.lifetime, 0.0F, 1.0F) : 1.0F;
    // A size of 0.3 with an end factor of 2 is 0.45 at half the lifetime.
    return particle.size * (1.0F + (endSizeFactor - 1.0F) * t);
}

void ParticleSystem::Awake() {
    // Content is checked as it loads; code may still set anything before the system wakes.
    if (maxParticles < 0 || maxParticles > kMaxParticles) {
        throw ArgumentOutOfRangeException(
            "ParticleSystem of " + LogName(GetSceneObject()) + ": maxParticles must be from 0 to " +
            std::to_string(kMaxParticles) + ", got " + std::to_string(maxParticles));
    }
    // Room for every particle up front, so emitting never allocates.
    particles_.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::OnEnable() {
    Registry().Add(*this);
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Registry().Remove(*this);
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float dt = Time::DeltaTime();
    // Runs before emission so that new particles are not aged or moved in the frame they appear.
    Simulate(dt);
    if (playing_) {
        EmitOverTime(dt);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Swap-and-pop keeps the survivors' order the same on every run of the same seed.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle has not been aged yet, so i stays put and the next pass handles it
            // in this slot.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        ++i;
    }
    if (particles_.empty()) {
        return;
    }
    Vec3 gravity = Vec3::Down() * (kGravity * gravityModifier * dt);
    if (simulationSpace == SimulationSpace::Local) {
        // Local velocities are in the emitter's axes, so world down is turned into them to keep
        // gravity vertical when the emitter is tilted.
        gravity = Quat::Inverse(GetTransform().Rotation()) * gravity;
    }
    for (Particle& p : particles_) {
        // Velocity changes first, so the move uses the new speed: from rest, with a modifier of 1
        // and dt of 0.1, it becomes 0.981 downward and the particle drops 0.0981.
        p.velocity += gravity;
        p.position += p.velocity * dt;
    }
}

void ParticleSystem::EmitOverTime(float dt) {
    // At 10 per second and a dt of 0.016, each frame owes 0.16; the seventh reaches 1.12, emits
    // one and keeps 0.12. The clamp stops a negative rate from running up a debt.
    owed_ += static_cast<double>(std::clamp(emissionRate, 0.0F, kMaxEmissionRate)) * dt;
    const auto whole = static_cast<int32_t>(owed_);
    owed_ -= whole;
    Emit(whole);

    const float from = cycleTime_;
    cycleTime_ += dt;
    if (cycleTime_ < duration) {
        EmitBursts(from, cycleTime_);
        return;
    }
    // The cycle ends within this frame, so the bursts left up to and including duration come out
    // before the wrap.
    EmitBursts(from, duration);
    // A duration of zero must stop here, since fmod by zero gives NaN.
    if (!looping || duration <= 0.0F) {
        playing_ = false;
        return;
    }
    // Keeps the overshoot: with a duration of 1, a clock of 1.03 becomes 0.03, and the new cycle's
    // bursts up to 0.03 follow at once.
    cycleTime_ = std::fmod(cycleTime_, duration);
    EmitBursts(-std::numeric_limits<float>::infinity(), cycleTime_);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // Leaving out the start and including the end makes a burst at 0.5 fire in the frame
        // ending at 0.5 and not again in the next. The list needs no sorting, but when room is
        // short earlier entries win.
        if (burst.time > from && burst.time <= to) {
            Emit(burst.count);
        }
    }
}

void DescribeEnum(EnumBuilder<SimulationSpace>& e) {
    e.Name("Platform.SimulationSpace")
        .Module("Platform")
        .Value("Local", SimulationSpace::Local)
        .Value("World", SimulationSpace::World);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& t) {
    t.Name("Platform.ParticleBurst")
        .Module("Platform")
        .Serializable()
        .Field<&ParticleBurst::time>("time")
        .Field<&ParticleBurst::count>("count");
}

// The run's own state, such as the particles and the clock, is not listed. Code can set fields
// past the ranges given here, which is why Awake checks maxParticles and EmitOverTime clamps the
// rate.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Name("Platform.ParticleSystem")
        .Module("Platform")
        .Field<&ParticleSystem::playOnAwake>("playOnAwake")
        .Field<&ParticleSystem::looping>("looping")
        .Field<&ParticleSystem::duration>("duration")
        .Field<&ParticleSystem::emissionRate>("emissionRate", Visibility::Public,
                                              Within(0, kMaxEmissionRate))
        .Field<&ParticleSystem::bursts>("bursts")
        .Field<&ParticleSystem::startLifetime>("startLifetime")
        .Field<&ParticleSystem::startSpeed>("startSpeed")
        .Field<&ParticleSystem::startSize>("startSize")
        .Field<&ParticleSystem::endSizeFactor>("endSizeFactor")
        .Field<&ParticleSystem::startColor>("startColor")
        .Field<&ParticleSystem::endColor>("endColor")
        .Field<&ParticleSystem::gravityModifier>("gravityModifier")
        .Field<&ParticleSystem::spreadAngle>("spreadAngle")
        .Field<&ParticleSystem::radius>("radius")
        .Field<&ParticleSystem::simulationSpace>("simulationSpace")
        .Field<&ParticleSystem::maxParticles>("maxParticles", Visibility::Public,
                                              Within(0, kMaxParticles));
}

}  // namespace Platform
