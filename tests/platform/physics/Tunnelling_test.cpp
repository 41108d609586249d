#include <gtest/gtest.h>

#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

class TunnellingTest : public PhysicsTest {};

// 80 m/s covers 1.6 m per default 0.02 s step, five times the wall's thickness.
TEST_F(TunnellingTest, FastSmallBodyHitsAThinWallInsteadOfPassingThrough) {
    Platform::Time::FixedDeltaTime(Platform::Time::kDefaultFixedDeltaTime);
    BoxCollider& wall = StaticBox("Wall", {0.0F, 0.0F, 10.0F}, {4.0F, 4.0F, 0.3F});
    auto& wallLog = wall.GetSceneObject().AddComponent<ContactLog>();
    Rigidbody& shot = DynamicSphere("Shot", Vec3::Zero(), 0.05F);
    shot.UseGravity(false);
    shot.Velocity({0.0F, 0.0F, 80.0F});

    Frames(30);
    EXPECT_LT(shot.GetTransform().Position().z, 10.0F);
    EXPECT_LT(shot.Velocity().z, 1.0F);
    ASSERT_FALSE(wallLog.calls.empty());
    EXPECT_EQ(wallLog.Hooks().front(), "CollisionEnter");
}

}  // namespace
}  // namespace PhysicsTests
