/*
 * Runs the 2D contact callbacks through a real simulation and compares complete logs with literal
 * frame numbers. Each test places its objects, puts a recorder on those it watches, and advances
 * the world with the fixture's frame calls, one physics step per frame. The recorder writes the
 * entries and, where a test asks for it, runs an action while the callback is being handled. The
 * expected frame numbers follow from start position, speed and step length, so changing one of
 * these means working them out again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/platform/physics/PhysicsTest.h"
#include "tests/support/recording/HookRecorder.h"

namespace PhysicsTests {
namespace {

using Platform::BoxCollider2D;
using Platform::CircleCollider2D;
using Platform::Collision2D;
using Platform::Rigidbody2D;
using Platform::Vec2;

// A recorder of the 2D contact calls its object gets, stays left out:
// "<frame> <hook> <other object>".
Tests::HookRecorder& AddContact2DLog(SceneObject& object) {
    auto& log = object.AddComponent<Tests::HookRecorder>();
    log.hears = Tests::Hook::TriggerEnter2D | Tests::Hook::TriggerExit2D |
                Tests::Hook::CollisionEnter2D | Tests::Hook::CollisionExit2D;
    log.withFrame = true;
    log.withObject = false;
    // Its own Awake and OnEnable are no contact.
    log.Log().Clear();
    // Returned by reference so that a test can still set actOn and action on the recorder, and
    // read its log after the frames have run.
    return log;
}

class Physics2DTest : public PhysicsTest {};

TEST_F(Physics2DTest, MovingCircleEntersAndLeavesABoxOnce) {
    SceneObject& wall = Place("Wall", Vec3::Zero());
    wall.AddComponent<BoxCollider2D>().Size({1.0F, 4.0F});
    auto& wallLog = AddContact2DLog(wall);
    SceneObject& ball = Place("Ball", {-2.0F, 0.0F, 0.0F});
    ball.AddComponent<CircleCollider2D>().Radius(0.25F);
    auto& body = ball.AddComponent<Rigidbody2D>();
    auto& ballLog = AddContact2DLog(ball);
    body.Velocity({6.0F, 0.0F});
    // The entering records, for their details: an exit carries no contact point.
    std::optional<Collision2D> wallEnter;
    std::optional<Collision2D> ballEnter;
    wallLog.actOn = Tests::Hook::CollisionEnter2D;
    // Copies the collision while the callback runs, since the exit that follows would leave a
    // record without a contact point.
    wallLog.action = [&](Tests::HookRecorder& self) { wallEnter = self.lastCollision2D; };
    ballLog.actOn = Tests::Hook::CollisionEnter2D;
    ballLog.action = [&](Tests::HookRecorder& self) { ballEnter = self.lastCollision2D; };

    // 0.1 per step: overlapping from x = -0.7 to x = 0.7.
    Frames(40);
    // The half width 0.5 plus the radius 0.25 gives contact while |x| < 0.75. The ball is at -0.8
    // after frame 12 and -0.7 after 13, then at 0.7 after 27 and 0.8 after 28.
    EXPECT_EQ(wallLog.Log().Entries(),
              (std::vector<std::string>{"13 CollisionEnter2D Ball", "28 CollisionExit2D Ball"}));
    EXPECT_EQ(ballLog.Log().Entries(),
              (std::vector<std::string>{"13 CollisionEnter2D Wall", "28 CollisionExit2D Wall"}));
    ASSERT_TRUE(ballEnter.has_value() && wallEnter.has_value());
    // The normal points from the other collider towards the object that gets the call, so the
    // ball, coming from the left, sees -1.
    EXPECT_NEAR(ballEnter->GetContact(0).normal.x, -1.0F, 1e-4F);
    // Relative velocity is the other body's motion as the receiver sees it: +6 for the resting
    // wall.
    EXPECT_NEAR(wallEnter->RelativeVelocity().x, 6.0F, 1e-4F);
}

TEST_F(Physics2DTest, TriggersNeedABodyOnOneSideAndFollowRotation) {
    SceneObject& zone = Place("Zone", Vec3::Zero());
    auto& box = zone.AddComponent<BoxCollider2D>();
    // Lying flat, the zone reaches up to y = 0.25, well short of the probe at 1.5. Upright it
    // reaches y = 2.
    box.Size({4.0F, 0.5F});
    box.IsTrigger(true);
    auto& zoneLog = AddContact2DLog(zone);
    // Static on static: nothing.
    Place("Post", {0.0F, 1.5F, 0.0F}).AddComponent<CircleCollider2D>();
    SceneObject& probe = Place("Probe", {0.0F, 1.5F, 0.0F});
    probe.AddComponent<CircleCollider2D>().Radius(0.1F);
    probe.AddComponent<Rigidbody2D>();
    Frames(2);
    EXPECT_TRUE(zoneLog.Log().Entries().empty());

    // Standing upright, the long box reaches the probe.
    zone.GetTransform().Rotation(Quat::Euler(0.0F, 0.0F, 90.0F));
    Frame();
    // The post overlaps the upright zone as well, but neither has a body, so the probe's entry
    // stands alone.
    EXPECT_EQ(zoneLog.Log().Entries(), std::vector<std::string>{"3 TriggerEnter2D Probe"});
}

}  // namespace
}  // namespace PhysicsTests
