/*
 * Drives a particle emitter through whole frames of 1/60 s and counts what is alive. The fixture
 * supplies an emitter that is silent until a test configures it and calls Play, or activates it
 * with playOnAwake set. Expected counts follow from emission rate, burst times and lifetime, so
 * most tests fix the lifetime to a single value. The size and colour test needs no frames, as it
 * asks about a particle built by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

using Platform::ParticleSystem;
using Platform::SceneObject;

namespace {

class Particles : public Tests::WorldTest {
protected:
    // An emitter that does not play by itself, so each test starts it.
    ParticleSystem& MakeSystem() {
        SceneObject& object = SceneObject::Create("Sparks");
        // The object is inactive while the component is added, so the settings below are in place
        // before activation can act on playOnAwake.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.emissionRate = 0.0F;
        // Equal ends of the range give every particle the same lifetime, which makes the time of
        // death predictable.
        system.startLifetime = {0.5F, 0.5F};
        object.SetActive(true);
        return system;
    }
};

TEST_F(Particles, BurstAtZeroComesOutOnPlayAndDiesAtItsLifetime) {
    ParticleSystem& system = MakeSystem();
    system.bursts = {{0.0F, 12}};
    system.duration = 0.25F;
    system.looping = false;
    system.Play();
    // No frame has run yet: Play itself lets out a burst timed at zero.
    EXPECT_EQ(system.ParticleCount(), 12U);

    Frames(29);  // 0.483 s: still alive
    EXPECT_EQ(system.ParticleCount(), 12U);
    Frames(2);  // 0.517 s: past the half-second lifetime
    EXPECT_EQ(system.ParticleCount(), 0U);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, RateAndTimedBurstsCountUpEachCycle) {
    ParticleSystem& system = MakeSystem();
    system.startLifetime = {10.0F, 10.0F};
    system.emissionRate = 20.0F;
    system.duration = 1.0F;
    system.bursts = {{0.4F, 5}};
    system.Play();
    Frames(15);  // 0.25 s: by rate only
    EXPECT_EQ(system.ParticleCount(), 5U);
    Frames(30);  // 0.75 s: the burst at 0.4 s is out
    EXPECT_EQ(system.ParticleCount(), 20U);
    Frames(30);  // 1.25 s: the second cycle has not reached its burst yet
    EXPECT_EQ(system.ParticleCount(), 30U);
    Frames(15);  // 1.5 s: it has
    EXPECT_EQ(system.ParticleCount(), 40U);
}

TEST_F(Particles, WithoutLoopingStopsEmittingAfterItsDuration) {
    ParticleSystem& system = MakeSystem();
    system.startLifetime = {10.0F, 10.0F};
    system.emissionRate = 30.0F;
    system.duration = 0.5F;
    system.looping = false;
    system.Play();
    Frames(60);
    // 30 per second for half a second is 15; the other half of the 60 frames must add nothing.
    EXPECT_EQ(system.ParticleCount(), 15U);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, StopKeepsWhatIsOutAndPlayRestartsTheCycle) {
    ParticleSystem& system = MakeSystem();
    system.startLifetime = {10.0F, 10.0F};
    system.bursts = {{0.0F, 4}};
    system.Play();
    Frames(10);
    system.Stop();
    Frames(70);  // past where the next cycle would have burst
    EXPECT_EQ(system.ParticleCount(), 4U);

    system.Play();
    // Neither Stop nor Play clears living particles, so the new burst of 4 joins the 4 still out.
    EXPECT_EQ(system.ParticleCount(), 8U);
    system.Play();  // already playing: starts over and bursts again
    EXPECT_EQ(system.ParticleCount(), 12U);
}

TEST_F(Particles, NeverExceedsItsMaximum) {
    ParticleSystem& system = MakeSystem();
    system.maxParticles = 7;
    system.bursts = {{0.0F, 20}};
    system.Play();
    EXPECT_EQ(system.ParticleCount(), 7U);
}

TEST_F(Particles, SameSeedSameParticlesAndGravityPullsDown) {
    const auto run = [this] {
        // Seeding inside the run makes both runs draw the same sequence of random numbers.
        Platform::Random::Seed(99);
        ParticleSystem& system = MakeSystem();
        system.startSpeed = {1.0F, 3.0F};
        system.spreadAngle = 180.0F;
        system.gravityModifier = 1.0F;
        system.simulationSpace = Platform::SimulationSpace::World;
        system.bursts = {{0.0F, 5}};
        system.Play();
        Frames(12);
        std::vector<float> heights;
        for (const auto& p : system.Particles()) {
            heights.push_back(p.position.y);
            // After 0.2 s of gravity every particle is falling faster than 3 - 9.81 * 0.2.
            EXPECT_LT(p.velocity.y, 3.0F - 9.81F * 0.19F);
        }
        Platform::Destroy(system.GetSceneObject());
        return heights;
    };
    const std::vector<float> first = run();
    // Without this, two empty runs would compare equal and pass.
    ASSERT_EQ(first.size(), 5U);
    EXPECT_EQ(run(), first);
}

TEST_F(Particles, SizeAndColourFollowTheirAge) {
    ParticleSystem& system = MakeSystem();
    system.startSize = {2.0F, 2.0F};
    system.endSizeFactor = 0.5F;
    system.startColor = {1, 0, 0, 1};
    system.endColor = {0, 0, 1, 0};
    ParticleSystem::Particle p;
    p.size = 2.0F;
    p.lifetime = 2.0F;
    p.age = 1.0F;
    // Age 1 of 2 is halfway: the size runs from 2 to 2 * 0.5 = 1 and stands at 1.5, and the colour
    // channels are midway too.
    EXPECT_FLOAT_EQ(system.SizeOf(p), 1.5F);
    EXPECT_EQ(system.ColorOf(p), (Platform::Rgba{0.5F, 0, 0.5F, 0.5F}));
}

TEST_F(Particles, DisablingClearsAndEnablingPlaysOnAwake) {
    ParticleSystem& system = MakeSystem();
    system.playOnAwake = true;
    system.bursts = {{0.0F, 3}};
    system.GetSceneObject().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0U);
    // The object was activated once before playOnAwake was set, so this shows that a later
    // activation starts playing as well.
    system.GetSceneObject().SetActive(true);
    EXPECT_EQ(system.ParticleCount(), 3U);
    EXPECT_TRUE(system.IsPlaying());
}

}  // namespace
