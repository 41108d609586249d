/*
 * Launches a pooled missile at a target and follows it through Fly and Death back to the pool.
 * Launch takes the missile out and hands it shooter, start, target, offset and damage; from then
 * on frames move it along its arc until it arrives, strikes something or loses its target. The
 * tests then read its position, its state, the health on either side and the pool's count. There
 * is a single missile to reuse, so a test that launches again must first see it returned. The last
 * fixture covers missiles that lack a part they need and refuse to launch.
 */
#include "game/army/Missle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/core/LifeCycleEvents.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Errors.h"
#include "platform/math/Quat.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Destroy.h"
#include "tests/game/army/ArmyWorld.h"
#include "tests/support/army/Army.h"
#include "tests/support/scenarios/AuthoredField.h"
#include "tests/support/scenarios/Target.h"

namespace GameTests {
namespace {

namespace Scenarios = Tests::Scenarios;
using VORKEngine::PoolSystem::Pool;

// The target starts with 100 health, so one hit leaves 95.
constexpr float kDamage = 5.0F;

// One missile of speed 10 in its pool, and a target 10 ahead of the origin, with health but
// nothing a ray can strike, so that a flight ends only when it is over.
class MissleTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        pool = &Scenarios::BuildMisslePool({.poolName = "Arrows", .speed = 10.0F});
        target = Scenarios::BuildTarget({.position = {0.0F, 0.0F, 10.0F}, .boxes = {}});
        shooter = &SceneObject::Create("Shooter");
        Frame();
    }

    // Reaches the missile without taking it from the pool, so that a test can change its fields
    // before the launch.
    Missle& Projectile() const {
        return *pool->GetAssociatedObjects().front()->GetComponent<Missle>();
    }

    // Needs the missile to be waiting in the pool. By default it starts at the origin and aims at
    // the target's own position, 10 away, which at speed 10 takes one second or 60 frames.
    Missle& Launch(Vec3 offset = {}, Vec3 start = {}) {
        Missle* missle = nullptr;
        EXPECT_TRUE(pool->TryTakeObject(missle));
        missle->Ini(shooter, start, *target.object, offset, kDamage);
        return *missle;
    }

    float Hp() const { return target.health->HP(); }

    // Frames until the missile has left Fly, at most `limit`.
    int FramesOfFlight(const Missle& missle, int limit) {
        // The limit keeps a missile that never lands from hanging the test; a result equal to it
        // can mean that the flight is still going on.
        int frames = 0;
        while (missle.CurrentState() == Missle::State::Fly && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    Pool* pool = nullptr;
    Scenarios::Target target;
    SceneObject* shooter = nullptr;
};

TEST_F(MissleTest, HalfwayThroughATenMetreFlightItIsHalfwayAlongRaisedByTheArc) {
    // At speed 1 the 10 units take ten seconds, so 300 frames are exactly half the flight. The
    // trajectory of 2 scales the height read from the curve.
    Projectile().speed = 1.0F;
    Projectile().trajectory = 2.0F;
    Missle& missle = Launch();
    EXPECT_EQ(missle.CurrentState(), Missle::State::Fly);
    EXPECT_FLOAT_EQ(missle.FullDistance(), 10.0F);
    ExpectNear(missle.GetTransform().Position(), {0.0F, 0.0F, 0.0F});

    Frames(300);
    EXPECT_NEAR(missle.CoveredDistance(), 5.0F, 1e-3F);
    ExpectNear(missle.GetTransform().Position(),
               {0.0F, 2.0F * Scenarios::ArcCurve().Evaluate(0.5F), 5.0F}, 1e-3F);
    // Climbing the first half of the arch, it faces up and ahead.
    const Vec3 forward = missle.GetTransform().Forward();
    // In the middle of the arch the path runs level, so the direction has next to no y part.
    EXPECT_GT(forward.z, 0.0F);
    EXPECT_NEAR(forward.y, 0.0F, 1e-2F);

    // Ten seconds whatever happens, and then the hit.
    Frames(299);
    // After 599 frames one frame of flight is left, and no damage may have been dealt yet.
    EXPECT_EQ(missle.CurrentState(), Missle::State::Fly);
    EXPECT_FLOAT_EQ(Hp(), 100.0F);
    // Two frames instead of one leave room for rounding in the summed frame times.
    Frames(2);
    EXPECT_EQ(missle.CurrentState(), Missle::State::Death);
    EXPECT_FLOAT_EQ(Hp(), 100.0F - kDamage);
    ExpectNear(missle.GetTransform().Position(), {0.0F, 0.0F, 10.0F}, 1e-3F);
}

TEST_F(MissleTest, TheAimPointFollowsTheTargetAndTheFlightKeepsItsLength) {
    Missle& missle = Launch({1.0F, 0.0F, 0.0F});
    Frames(30);
    // With the offset of 1 the aim point moves from x 1 to x 5, while z stays at 10.
    target.object->GetTransform().Position({4.0F, 0.0F, 10.0F});
    Frames(15);
    // At three quarters: a quarter of the launch point, three of the moved aim point.
    ExpectNear(missle.GetTransform().Position(), {3.75F, 0.0F, 7.5F}, 1e-3F);
    // The 45 frames flown cover 7.5, and a share of 0.75 means a length of 10: the distance to the
    // target at launch, without the offset. About 15 frames remain, although the moved aim point
    // is farther away.
    const int rest = FramesOfFlight(missle, 100);
    EXPECT_GE(rest, 14);
    EXPECT_LE(rest, 16);
    ExpectNear(missle.GetTransform().Position(), {5.0F, 0.0F, 10.0F}, 1e-3F);
    EXPECT_FLOAT_EQ(Hp(), 100.0F - kDamage);
}

TEST_F(MissleTest, TheLaunchRecordsTheShooterAndStartsAnEmptyTrail) {
    // Waiting in the pool, it wakes the trail when it is handed out.
    Platform::SceneObject& projectile = Projectile().GetSceneObject();
    auto& trail = projectile.AddComponent<Platform::TrailRenderer>();
    // The missile moves about 0.17 a frame, well above this distance, so the trail gains points
    // quickly enough for the check after 20 frames.
    trail.minVertexDistance = 0.01F;
    Missle& first = Launch();
    Frames(20);
    ASSERT_GT(trail.PointCount(), 5U);
    // Sent back without damage, it flies again from elsewhere with nothing left behind it.
    first.Deatcive();
    Missle& again = Launch({}, {0.0F, 3.0F, 0.0F});
    // The pool hands out the same object again, so whatever the first flight left in it would show
    // in the checks below.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(trail.PointCount(), 0U);
    EXPECT_EQ(
        projectile.GetComponent<VORKEngine::FractionSystem::OwnerController>()->GetOwnerObject(),
        shooter);
    EXPECT_EQ(again.Target(), target.object);
    EXPECT_FLOAT_EQ(again.Damage(), kDamage);
    EXPECT_FLOAT_EQ(again.CoveredDistance(), 0.0F);
}

TEST_F(MissleTest, ATargetRemovedInFlightSendsItBackToThePoolAtOnceWithoutDamage) {
    Missle& missle = Launch();
    Frames(10);
    // The missile still holds its target at this point and has to notice the loss on the next
    // frame.
    Platform::Destroy(*target.object);
    Frame();
    EXPECT_EQ(pool->InPoolCount(), 1);
    EXPECT_FALSE(missle.GetSceneObject().ActiveSelf());
    EXPECT_EQ(missle.CurrentState(), Missle::State::None);
    EXPECT_EQ(missle.Target(), nullptr);
    // Nothing of the flight is left to happen: no decay, no second put.
    Frames(120);
    EXPECT_EQ(pool->InPoolCount(), 1);
}

TEST_F(MissleTest, NothingIsStruckInTheFirstTenthOfASecond) {
    struct Case {
        float wallZ;
        bool wallStruck;
    };
    // At 10 a second the missile is past the near wall well before 0.1 s.
    const Case cases[] = {{0.3F, false}, {5.0F, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("wall at " + std::to_string(c.wallZ));
        // Both cases share one target, so its health is filled up again before each launch.
        target.health->SetHp(100.0F);
        const Wall wall = BuildWall(c.wallZ, true, true);
        Frame();
        // The near wall at 0.3 is reached after 0.03 s, and the one at 5 after 0.5 s.
        Missle& missle = Launch();
        FramesOfFlight(missle, 100);
        EXPECT_EQ(missle.CurrentState(), Missle::State::Death);
        EXPECT_FLOAT_EQ(wall.health->HP(), c.wallStruck ? 100.0F - kDamage : 100.0F);
        EXPECT_FLOAT_EQ(Hp(), c.wallStruck ? 100.0F : 100.0F - kDamage);
        // Struck, it stops on the wall's face.
        const float stop = c.wallStruck ? c.wallZ - 0.05F : 10.0F;
        EXPECT_NEAR(missle.GetTransform().Position().z, stop, 1e-3F);
        Platform::Destroy(*wall.object);
        // The missile must be back in the pool before the next case can launch it, which takes its
        // decay of about a second.
        Frames(61);
        ASSERT_EQ(pool->InPoolCount(), 1);
    }
}

TEST_F(MissleTest, WhatIsStruckDecidesWhoseHealthIsDamaged) {
    struct Case {
        const char* wall;
        bool withBody;
        bool withHealth;
        float wallHp;
        float targetHp;
    };
    // In the cases without health on the wall, the wallHp of 0 is a filler that is never compared.
    const Case cases[] = {
        {"a body with health takes the damage", true, true, 100.0F - kDamage, 100.0F},
        {"a body without health takes none", true, false, 0.0F, 100.0F},
        {"scenery without a body passes it to the target", false, false, 0.0F, 100.0F - kDamage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        target.health->SetHp(100.0F);
        Tests::EventLog log;
        DamageNotes notes(log, *target.health);
        const Wall wall = BuildWall(5.0F, c.withBody, c.withHealth);
        Frame();
        Missle& missle = Launch();
        FramesOfFlight(missle, 100);
        EXPECT_EQ(missle.CurrentState(), Missle::State::Death);
        EXPECT_NEAR(missle.GetTransform().Position().z, 4.95F, 1e-3F);
        if (wall.health != nullptr) {
            EXPECT_FLOAT_EQ(wall.health->HP(), c.wallHp);
        }
        EXPECT_FLOAT_EQ(Hp(), c.targetHp);
        // The object damaged is reported as the damaging unit too.
        EXPECT_EQ(log.Take(),
                  (c.targetHp < 100.0F ? Tests::Events{"Target 5.000000"} : Tests::Events{}));
        Platform::Destroy(*wall.object);
        Frames(61);
        ASSERT_EQ(pool->InPoolCount(), 1);
    }
}

// Landing just short of the target's face, the missile would find the face ahead of it at the
// next physics step.
TEST_F(MissleTest, AFlightDealsItsDamageOnce) {
    Platform::Destroy(*target.object);
    // Unlike the fixture's target, this one keeps its default box and can be struck by a ray.
    target = Scenarios::BuildTarget({.position = {0.0F, 0.0F, 10.0F}});
    Projectile().speed = 30.0F;
    Frame();
    Tests::EventLog log;
    DamageNotes notes(log, *target.health);
    // The aim point is at 9.3, and 30 a second covers half a unit a frame, so the flight ends near
    // the box after about 20 frames.
    Missle& missle = Launch({0.0F, 0.0F, -0.7F});
    FramesOfFlight(missle, 100);
    // Half a second of the fade gives the physics steps a chance to strike the box; a second hit
    // would add a second entry to the log.
    Frames(30);
    EXPECT_EQ(log.Take(), Tests::Events{"Target 5.000000"});
}

TEST_F(MissleTest, AfterAHitItFadesForItsDecayTimeAndGoesBackToItsPool) {
    Projectile().decayTime = 0.5F;
    Projectile().isDeathResetRotate = true;
    // Starting 10 to the side at the target's own depth, the missile has to turn to +x, so the
    // reset of its rotation can be told from a flight straight ahead.
    Missle& missle = Launch({}, {-10.0F, 0.0F, 10.0F});
    FramesOfFlight(missle, 100);
    EXPECT_EQ(missle.CurrentState(), Missle::State::Death);
    // It flew along +x; the fade starts unturned.
    ExpectNear(missle.GetTransform().Forward(), {0.0F, 0.0F, 1.0F});
    // The decay of 0.5 s is 30 frames: after 28 the missile is still out, and after 32 it is back.
    Frames(28);
    EXPECT_TRUE(missle.GetSceneObject().ActiveSelf());
    Frames(4);
    EXPECT_EQ(pool->InPoolCount(), 1);
    EXPECT_FALSE(missle.GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Hp(), 100.0F - kDamage);
}

TEST_F(MissleTest, ALaunchAtTheTargetsOwnPositionLandsAtOnce) {
    Missle& missle = Launch({}, {0.0F, 0.0F, 10.0F});
    // With no distance to cover, covered over full distance would be 0 / 0, so the position is
    // checked below for NaN as well as the hit.
    EXPECT_FLOAT_EQ(missle.FullDistance(), 0.0F);
    Frame();
    EXPECT_EQ(missle.CurrentState(), Missle::State::Death);
    EXPECT_FLOAT_EQ(Hp(), 100.0F - kDamage);
    const Vec3 position = missle.GetTransform().Position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) &&
                std::isfinite(position.z));
}

TEST_F(MissleTest, ItsAnimatorPlaysFlyAndThenDeath) {
    auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
    Platform::AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : {"Idle", "Fly", "Death"}) {
        auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
        clip.Name(name);
        layer.states.push_back({name, &clip});
    }
    controller.layers.push_back(layer);
    Platform::SceneObject& projectile = Projectile().GetSceneObject();
    projectile.AddComponent<Platform::Animator>().Controller(&controller);
    // The animator is found on creation, so the missile is made anew; it wakes when it is
    // handed out.
    Platform::Destroy(Projectile());
    auto& missle = projectile.AddComponent<Missle>();
    // The new component has none of the values that the pool builder gave the old one, so speed
    // and curve are set again; without keys in the curve the launch would throw.
    missle.speed = 10.0F;
    missle.physicalCurve = Scenarios::ArcCurve();

    Launch();
    auto* animator = projectile.GetComponent<Platform::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "Fly");
    FramesOfFlight(missle, 100);
    EXPECT_EQ(animator->CurrentStateName(), "Death");
}

// A projectile built by hand from what a missile template holds.
class IncompleteMissleTest : public Tests::WorldTest {};

TEST_F(IncompleteMissleTest, WithoutOwnerControllerOrCurveItCannotBeLaunched) {
    struct Case {
        bool ownerController;
        bool curve;
        const char* message;
    };
    const Case cases[] = {
        {false, true, "Missle of 'Arrows' needs an OwnerController on its object"},
        {true, false, "Missle of 'Arrows' needs keys in its physicalCurve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Pool& pool = Scenarios::BuildMisslePool({.poolName = "Arrows"});
        Platform::SceneObject& projectile = pool.GetAssociatedObjects().front()->GetSceneObject();
        if (!c.ownerController) {
            Platform::Destroy(
                *projectile.GetComponent<VORKEngine::FractionSystem::OwnerController>());
            // The missile goes together with its controller and is added again after the frame, so
            // that it is made on an object that has none.
            Platform::Destroy(*projectile.GetComponent<Missle>());
        }
        Frame();
        if (!c.ownerController) {
            projectile.AddComponent<Missle>().physicalCurve = Scenarios::ArcCurve();
        }
        if (!c.curve) {
            projectile.GetComponent<Missle>()->physicalCurve = {};
        }
        SceneObject& aimed = SceneObject::Create("Aimed");
        Missle* missle = nullptr;
        ASSERT_TRUE(pool.TryTakeObject(missle));
        // A plain try block is used because the message is compared too; reaching the line after
        // the launch is itself a failure.
        try {
            missle->Ini(nullptr, {}, aimed, {}, kDamage);
            ADD_FAILURE() << "launched";
        } catch (const Platform::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Not left standing where it was handed out.
        EXPECT_EQ(pool.InPoolCount(), 1);
        EXPECT_EQ(missle->CurrentState(), Missle::State::None);
        // The next case builds another pool named 'Arrows', so this one is removed first, with a
        // frame for the removal to take effect.
        Platform::Destroy(pool.GetSceneObject());
        Platform::Destroy(aimed);
        Frame();
    }
}

}  // namespace
}  // namespace GameTests
