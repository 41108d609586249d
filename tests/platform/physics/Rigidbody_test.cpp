/*
 * Tests how dynamic and kinematic bodies move, sleep, wake and follow their Transforms. Tests
 * build a scene with the fixture's helpers, run whole frames of 1/60 second, and read back
 * positions, velocities and the sleeping flag. Forces and flags are set between frames and take
 * effect in the steps that follow, though an impulse shows in the velocity at once. Frame counts
 * leave room for a fall to finish or for a body to fall asleep, so they depend on drop heights and
 * on the step length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/RunState.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Boxes dropped in a heap with random spins; every position after two seconds.
    std::vector<Vec3> RunHeap() {
        Floor();
        std::vector<Rigidbody*> boxes;
        // Starting heights run from 1 to 14.2 in steps of 1.2, so the boxes, 0.8 at their longest,
        // start apart and collide on the way down.
        for (int i = 0; i < 12; ++i) {
            // Values in braces are evaluated from left to right, so the random numbers are drawn
            // in a fixed order. The replay test depends on that, and an added or moved draw shifts
            // all later ones.
            const Vec3 at{Platform::Random::Range(-1.0F, 1.0F), 1.0F + 1.2F * static_cast<float>(i),
                          Platform::Random::Range(-1.0F, 1.0F)};
            Rigidbody& box = DynamicBox("Box", at, {0.8F, 0.5F, 0.6F});
            box.AngularVelocity(
                {Platform::Random::Range(-3.0F, 3.0F), 0.0F, Platform::Random::Range(-3.0F, 3.0F)});
            boxes.push_back(&box);
        }
        Frames(120);
        std::vector<Vec3> positions;
        for (const Rigidbody* box : boxes) {
            positions.push_back(box->GetTransform().Position());
        }
        return positions;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    Floor();
    Rigidbody& box = DynamicBox("Crate", {0.0F, 5.0F, 0.0F});
    Platform::Transform& transform = box.GetTransform();

    // Half a second of free fall takes the box from 5 to about 3.8, at nearly 5 units per second,
    // well inside both bounds.
    Frames(30);
    const float midway = transform.Position().y;
    EXPECT_LT(midway, 5.0F);
    EXPECT_LT(box.Velocity().y, -1.0F);

    // The 4.5 units down to the floor take just under a second, so the rest of these 2.5 seconds
    // is for settling. The centre then stands half a box above y = 0.
    Frames(150);
    EXPECT_NEAR(transform.Position().y, 0.5F, 0.02F);
    EXPECT_NEAR(box.Velocity().Length(), 0.0F, 0.05F);
    // The simulation writes the Transform, and the two agree.
    EXPECT_EQ(transform.Position(), box.Position());
}

TEST_F(RigidbodyTest, KinematicMoveArrivesAtTheNextStepAndPushesADynamicBody) {
    Floor();
    Rigidbody& pusher = DynamicBox("Pusher", {-1.0F, 0.5F, 0.0F});
    pusher.IsKinematic(true);
    Rigidbody& crate = DynamicBox("Crate", {0.5F, 0.5F, 0.0F});
    Frames(5);

    const Vec3 start = pusher.GetTransform().Position();
    const Vec3 target = start + Vec3{0.05F, 0.0F, 0.0F};
    // MovePosition sets a target for the coming step and leaves the Transform alone until then,
    // unlike writing the Transform directly.
    pusher.MovePosition(target);
    // Seen only after the step.
    EXPECT_EQ(pusher.GetTransform().Position(), start);
    Frame();
    EXPECT_EQ(pusher.GetTransform().Position(), target);

    // Has to ask again before each frame, since a request covers one step. With the first move, 61
    // moves of 0.05 carry the pusher from -1 to 2.05, and the gap of 0.5 to the crate closes after
    // about ten.
    for (int i = 0; i < 60; ++i) {
        pusher.MovePosition(pusher.GetTransform().Position() + Vec3{0.05F, 0.0F, 0.0F});
        Frame();
    }
    const float pusherFront = pusher.GetTransform().Position().x + 0.5F;
    const float crateBack = crate.GetTransform().Position().x - 0.5F;
    EXPECT_GT(crate.GetTransform().Position().x, 1.5F);
    // The crate's back may sink 0.05 at most into the pusher's front, which tells pushing apart
    // from passing through.
    EXPECT_GE(crateBack, pusherFront - 0.05F);
}

TEST_F(RigidbodyTest, MovingTheTransformMovesTheBody) {
    Rigidbody& body = DynamicSphere("Ball", {0.0F, 0.0F, 0.0F}, 0.5F);
    body.UseGravity(false);
    body.Velocity({1.0F, 0.0F, 0.0F});
    Frames(3);

    body.GetTransform().Position({10.0F, 2.0F, 0.0F});
    Frame();
    // The step starts from the new place and adds its own motion: 10 plus 1/60 at speed 1.
    EXPECT_NEAR(body.Position().x, 10.0F + kStep, 1e-4F);
    EXPECT_NEAR(body.Position().y, 2.0F, 1e-4F);
    // The move keeps the body's motion.
    EXPECT_NEAR(body.Velocity().x, 1.0F, 1e-4F);
}

TEST_F(RigidbodyTest, ExplosionPushesBodiesAwayFromItsCentreWithLinearFalloff) {
    Physics::Gravity(Vec3::Zero());
    Rigidbody& near = DynamicSphere("Near", {1.0F, 0.0F, 0.0F}, 0.25F);
    Rigidbody& far = DynamicSphere("Far", {0.0F, 0.0F, -3.0F}, 0.25F);
    Rigidbody& outside = DynamicSphere("Outside", {0.0F, 6.0F, 0.0F}, 0.25F);
    // Distance is measured to the body's centre, not its surface: the near one gets 8 * (1 - 1/4)
    // = 6, the far one 8 * (1 - 3/4) = 2. No frame runs, so the velocities are the bare result of
    // the push.
    for (Rigidbody* body : {&near, &far, &outside}) {
        body->AddExplosionForce(8.0F, Vec3::Zero(), 4.0F, 0.0F, Platform::ForceMode::Impulse);
    }

    // Unit mass: the velocity is the impulse, 8 * (1 - distance / 4) away from the centre.
    EXPECT_NEAR(near.Velocity().x, 6.0F, 1e-4F);
    EXPECT_NEAR(far.Velocity().z, -2.0F, 1e-4F);
    // At distance 6 the body is beyond the radius of 4 and gets nothing, where the formula alone
    // would give a pull.
    EXPECT_EQ(outside.Velocity(), Vec3::Zero());

    // The upward modifier puts the push below the centre: a body level with it is lifted.
    Rigidbody& lifted = DynamicSphere("Lifted", {2.0F, 0.0F, 0.0F}, 0.25F);
    lifted.AddExplosionForce(8.0F, Vec3::Zero(), 4.0F, 1.0F, Platform::ForceMode::Impulse);
    EXPECT_GT(lifted.Velocity().y, 0.0F);
    EXPECT_GT(lifted.Velocity().x, 0.0F);
}

TEST_F(RigidbodyTest, ColliderOnAChildBelongsToTheParentsBody) {
    Floor();
    SceneObject& parent = Place("Cart", {0.0F, 3.0F, 0.0F});
    Rigidbody& body = parent.AddComponent<Rigidbody>();
    SceneObject& child = SceneObject::Create("Wheel");
    // With false the child keeps its local values and not its world place. The local offset then
    // puts it at y = 2, one below the cart.
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().LocalPosition({0.0F, -1.0F, 0.0F});
    // Added after parenting, so the collider finds the body by looking up from its own object to
    // the parent.
    auto& wheel = child.AddComponent<BoxCollider>();
    auto& top = parent.AddComponent<BoxCollider>();

    EXPECT_EQ(wheel.AttachedRigidbody(), &body);
    EXPECT_EQ(top.AttachedRigidbody(), &body);
    Platform::RaycastHit hit;
    // At y = 2 the ray crosses the wheel, which spans 1.5 to 2.5, and passes below the cart's own
    // box. The hit names the child's collider but the parent's body.
    ASSERT_TRUE(Physics::Raycast({5.0F, 2.0F, 0.0F}, {-1.0F, 0.0F, 0.0F}, hit));
    EXPECT_EQ(hit.Collider(), &wheel);
    EXPECT_EQ(hit.Rigidbody(), &body);

    // The two boxes fall as one and the wheel lands on the floor.
    Frames(180);
    EXPECT_NEAR(child.GetTransform().Position().y, 0.5F, 0.03F);
    EXPECT_NEAR(parent.GetTransform().Position().y, 1.5F, 0.03F);

    // Without the body the colliders are static where they stand.
    Platform::Destroy(body);
    // The colliders outlive the body, and no frame is needed before they report that it has gone.
    EXPECT_EQ(wheel.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast({5.0F, 0.5F, 0.0F}, {-1.0F, 0.0F, 0.0F}));
}

TEST_F(RigidbodyTest, SleepsAtRestAndWakesWhenPushedOrWhenItsSupportGoes) {
    BoxCollider& support = StaticBox("Support", {0.0F, -0.5F, 0.0F}, {2.0F, 1.0F, 2.0F});
    Rigidbody& box = DynamicBox("Crate", {0.0F, 0.6F, 0.0F});
    Frames(240);
    ASSERT_TRUE(box.IsSleeping());

    // A hop of about 0.2 units, enough to leave the support and land on it again.
    box.AddForce({0.0F, 2.0F, 0.0F}, Platform::ForceMode::VelocityChange);
    EXPECT_FALSE(box.IsSleeping());
    Frames(300);
    ASSERT_TRUE(box.IsSleeping());
    const float resting = box.GetTransform().Position().y;

    // Nothing touches the sleeping crate itself here: losing what it rests on has to wake it. Half
    // a second of falling then covers about 1.2 units.
    Platform::Destroy(support.GetSceneObject());
    Frames(30);
    EXPECT_FALSE(box.IsSleeping());
    EXPECT_LT(box.GetTransform().Position().y, resting - 0.5F);
}

// Turned a quarter round and set corner to corner, the two boxes' bounding boxes overlap while
// the boxes stay half a unit apart.
TEST_F(RigidbodyTest, SleepsBesideAMovingBodyItDoesNotTouch) {
    Floor();
    const Quat turned = Quat::Euler(0.0F, 45.0F, 0.0F);
    Rigidbody& resting = DynamicBox("Resting", {0.0F, 0.5F, 0.0F});
    resting.GetTransform().Rotation(turned);
    // The centres are about 1.56 apart on the diagonal, and each turned box reaches 0.5 along it,
    // which leaves about 0.56. The bounding boxes reach 0.71 along x and z, more than half of 1.1,
    // so they overlap.
    Rigidbody& restless = DynamicBox("Restless", {1.1F, 0.5F, 1.1F});
    restless.GetTransform().Rotation(turned);
    for (int frame = 0; frame < 120; ++frame) {
        // Woken before each step, so the body stays active for the whole run and the resting one
        // has a restless neighbour throughout.
        restless.WakeUp();
        Frame();
    }
    EXPECT_TRUE(resting.IsSleeping());
    EXPECT_FALSE(restless.IsSleeping());
}

TEST_F(RigidbodyTest, ASleepingBodyHitByAnotherWakesAndIsPushed) {
    Floor();
    Rigidbody& resting = DynamicBox("Resting", {0.0F, 0.5F, 0.0F});
    Frames(120);
    ASSERT_TRUE(resting.IsSleeping());

    Rigidbody& thrown = DynamicBox("Thrown", {-3.0F, 0.5F, 0.0F});
    // The faces are 2 units apart, so at speed 12 the hit comes after about ten frames and the
    // rest of the thirty show the push.
    thrown.Velocity({12.0F, 0.0F, 0.0F});
    Frames(30);
    EXPECT_GT(resting.GetTransform().Position().x, 0.3F);
    Frames(240);
    EXPECT_TRUE(resting.IsSleeping());
    EXPECT_TRUE(thrown.IsSleeping());
}

// The step passes over sleepers: one on a pillar keeps its exact pose while bodies beside it
// move, and still wakes when hit and falls off.
TEST_F(RigidbodyTest, ASleeperBesideMovingBodiesStaysPutUntilHitThenFalls) {
    Floor();
    StaticBox("Pillar", {0.0F, 1.0F, 0.0F}, {1.0F, 2.0F, 1.0F});
    Rigidbody& sleeper = DynamicBox("Sleeper", {0.0F, 2.5F, 0.0F});
    Rigidbody& spinner = DynamicBox("Spinner", {4.0F, 0.5F, 0.0F});
    Frames(120);
    ASSERT_TRUE(sleeper.IsSleeping());
    const Vec3 position = sleeper.GetTransform().Position();
    const Quat rotation = sleeper.GetTransform().Rotation();

    Rigidbody& faller = DynamicBox("Faller", {-4.0F, 3.0F, 0.0F});
    // The spin is set again before each step because friction with the floor would slow it down
    // and let the spinner fall asleep.
    for (int frame = 0; frame < 60; ++frame) {
        spinner.AngularVelocity({0.0F, 3.0F, 0.0F});
        Frame();
    }
    EXPECT_FALSE(spinner.IsSleeping());
    EXPECT_LT(faller.GetTransform().Position().y, 1.0F);
    EXPECT_TRUE(sleeper.IsSleeping());
    const Vec3 kept = sleeper.GetTransform().Position();
    const Quat keptRotation = sleeper.GetTransform().Rotation();
    // Compared member by member without a tolerance: a sleeper that was simulated at all could
    // drift by a last digit, and this would show it.
    EXPECT_EQ(kept.x, position.x);
    EXPECT_EQ(kept.y, position.y);
    EXPECT_EQ(kept.z, position.z);
    EXPECT_EQ(keptRotation.x, rotation.x);
    EXPECT_EQ(keptRotation.y, rotation.y);
    EXPECT_EQ(keptRotation.z, rotation.z);
    EXPECT_EQ(keptRotation.w, rotation.w);

    // Level with the sleeper on the pillar, whose top is at y = 2. Without gravity the ball flies
    // straight and covers the 2.2 units to it in about nine frames.
    Rigidbody& ball = DynamicSphere("Ball", {-3.0F, 2.5F, 0.0F}, 0.3F);
    ball.UseGravity(false);
    ball.Velocity({15.0F, 0.0F, 0.0F});
    Frames(60);
    EXPECT_FALSE(sleeper.IsSleeping());
    // Below the pillar's top, off its side.
    EXPECT_LT(sleeper.GetTransform().Position().y, 1.5F);
}

TEST_F(RigidbodyTest, KinematicAndCollisionFlagsChangeWhileRunning) {
    Floor();
    Rigidbody& plank = DynamicBox("Plank", {0.0F, 3.0F, 0.0F});
    plank.IsKinematic(true);
    Frames(30);
    // Exact equality, since gravity must not move a kinematic body at all.
    EXPECT_EQ(plank.GetTransform().Position().y, 3.0F);

    // Released, it falls and lands.
    plank.IsKinematic(false);
    Frames(90);
    EXPECT_NEAR(plank.GetTransform().Position().y, 0.5F, 0.02F);

    // Without collisions it falls through the floor, and rays pass it.
    plank.DetectCollisions(false);
    // The plank may be asleep on the floor by now, and the step passes over sleepers, so without
    // this call it could stay where it is.
    plank.WakeUp();
    EXPECT_FALSE(Physics::Raycast({0.0F, 0.5F, -5.0F}, Vec3::Forward()));
    Frames(30);
    EXPECT_LT(plank.GetTransform().Position().y, -0.5F);
}

TEST_F(RigidbodyTest, SameSceneAndSeedReplayBitForBit) {
    // The first run takes the random seed the fixture starts with, so the two heaps match only if
    // that is the same as the seed set below.
    const std::vector<Vec3> first = RunHeap();
    // The reset clears the first heap and puts the step length back to its default, so both the
    // step and the seed must be set again before the second run. RunHeap returns positions by
    // value, which lets the first results outlive their bodies.
    Platform::RunState::Reset();
    Platform::Time::FixedDeltaTime(kStep);
    Platform::Random::Seed(12345);
    const std::vector<Vec3> second = RunHeap();

    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "box " << i;
    }
    // The heap did move.
    EXPECT_LT(first.back().y, 10.0F);
}

}  // namespace
}  // namespace PhysicsTests
