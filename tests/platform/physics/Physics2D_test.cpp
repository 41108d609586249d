#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

using Platform::BoxCollider2D;
using Platform::CircleCollider2D;
using Platform::Collider2D;
using Platform::Collision2D;
using Platform::Rigidbody2D;
using Platform::Vec2;

// Writes down the 2D contact calls its object gets.
class Contact2DLog : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Contact2DLog, ::Platform::SceneComponent)

    std::vector<std::string> calls;
    Vec2 lastNormal;
    Vec2 lastRelativeVelocity;

protected:
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter2D", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit2D", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastNormal = c.GetContact(0).normal;
        lastRelativeVelocity = c.RelativeVelocity();
        Note("CollisionEnter2D", *c.Collider());
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        Note("CollisionExit2D", *c.Collider());
    }

private:
    void Note(const char* hook, const Collider2D& other) {
        calls.push_back(std::to_string(Platform::Time::FrameCount()) + " " + hook + " " +
                        other.GetSceneObject().Name());
    }
};

void Contact2DLog::Describe(Platform::TypeBuilder<Contact2DLog>& t) {
    t.Name("PhysicsTests.Contact2DLog");
}

class Physics2DTest : public PhysicsTest {};

TEST_F(Physics2DTest, MovingCircleEntersAndLeavesABoxOnce) {
    SceneObject& wall = Place("Wall", Vec3::Zero());
    wall.AddComponent<BoxCollider2D>().Size({1.0F, 4.0F});
    auto& wallLog = wall.AddComponent<Contact2DLog>();
    SceneObject& ball = Place("Ball", {-2.0F, 0.0F, 0.0F});
    ball.AddComponent<CircleCollider2D>().Radius(0.25F);
    auto& body = ball.AddComponent<Rigidbody2D>();
    auto& ballLog = ball.AddComponent<Contact2DLog>();
    body.Velocity({6.0F, 0.0F});

    // 0.1 per step: overlapping from x = -0.7 to x = 0.7.
    Frames(40);
    EXPECT_EQ(wallLog.calls,
              (std::vector<std::string>{"13 CollisionEnter2D Ball", "28 CollisionExit2D Ball"}));
    EXPECT_EQ(ballLog.calls,
              (std::vector<std::string>{"13 CollisionEnter2D Wall", "28 CollisionExit2D Wall"}));
    EXPECT_NEAR(ballLog.lastNormal.x, -1.0F, 1e-4F);
    EXPECT_NEAR(wallLog.lastRelativeVelocity.x, 6.0F, 1e-4F);
}

TEST_F(Physics2DTest, TriggersNeedABodyOnOneSideAndFollowRotation) {
    SceneObject& zone = Place("Zone", Vec3::Zero());
    auto& box = zone.AddComponent<BoxCollider2D>();
    box.Size({4.0F, 0.5F});
    box.IsTrigger(true);
    auto& zoneLog = zone.AddComponent<Contact2DLog>();
    // Static on static: nothing.
    Place("Post", {0.0F, 1.5F, 0.0F}).AddComponent<CircleCollider2D>();
    SceneObject& probe = Place("Probe", {0.0F, 1.5F, 0.0F});
    probe.AddComponent<CircleCollider2D>().Radius(0.1F);
    probe.AddComponent<Rigidbody2D>();
    Frames(2);
    EXPECT_TRUE(zoneLog.calls.empty());

    // Standing upright, the long box reaches the probe.
    zone.GetTransform().Rotation(Quat::Euler(0.0F, 0.0F, 90.0F));
    Frame();
    EXPECT_EQ(zoneLog.calls, std::vector<std::string>{"3 TriggerEnter2D Probe"});
}

}  // namespace
}  // namespace PhysicsTests
