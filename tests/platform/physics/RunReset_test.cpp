/*
 * Checks that resetting the run leaves nothing behind in either physics world. The test changes
 * settings, fills both worlds and waits for a contact, then resets and looks for leftovers. A
 * second scene on the same two layers must then behave as if the first had not existed. References
 * from before the reset are not used after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/scene/RunState.h"
#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

class PhysicsRunReset : public PhysicsTest {};

constexpr int32_t kGround = 8;
constexpr int32_t kCrates = 9;

TEST_F(PhysicsRunReset, ASecondRunStartsFromAnEmptyWorldWithTheDefaultSettings) {
    // Both settings differ from their defaults, so the checks after the reset can tell a restored
    // value from a leftover one.
    Physics::IgnoreLayerCollision(kGround, kCrates);
    Physics::Gravity({0.0F, -20.0F, 0.0F});
    Floor(0);
    Rigidbody& resting = DynamicBox("Resting", {0.0F, 0.5F, 0.0F});
    auto& firstLog = resting.GetSceneObject().AddComponent<ContactLog>();
    // Adding a 2D collider brings the 2D world into being, which gives the reset something to
    // remove.
    SceneObject::Create("Disc").AddComponent<Platform::CircleCollider2D>();
    Frames(10);
    ASSERT_FALSE(firstLog.calls.empty());
    ASSERT_NE(Platform::Physics2DWorld::Current(), nullptr);

    Platform::RunState::Reset();
    EXPECT_EQ(Platform::Physics2DWorld::Current(), nullptr);
    // Straight down through the place where the first box and floor stood.
    EXPECT_FALSE(Physics::Raycast({0.0F, 5.0F, 0.0F}, {0.0F, -1.0F, 0.0F}));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGround, kCrates));
    EXPECT_EQ(Physics::Gravity(), (Vec3{0.0F, -9.81F, 0.0F}));

    // The layers that passed through each other in the first run touch in the second, and its
    // contacts begin with an enter of its own.
    Platform::Time::FixedDeltaTime(kStep);
    Floor(kGround);
    Rigidbody& crate = DynamicBox("Crate", {0.0F, 0.5F, 0.0F}, Vec3::One(), kCrates);
    auto& secondLog = crate.GetSceneObject().AddComponent<ContactLog>();
    Frames(30);
    // If the ignored layer pair had survived, the crate would have fallen through the floor by
    // now.
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F);
    const std::vector<std::string> hooks = secondLog.Hooks();
    ASSERT_FALSE(hooks.empty());
    EXPECT_EQ(hooks.front(), "CollisionEnter");
    // The crate starts exactly on the floor, so one enter and no exit also shows that a resting
    // contact does not flicker.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "CollisionEnter"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "CollisionExit"), 0);
}

}  // namespace
}  // namespace PhysicsTests
