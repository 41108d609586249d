#include <gtest/gtest.h>

#include "platform/physics/SphereCollider.h"
#include "platform/scene/Destroy.h"
#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

class TunnellingTest : public PhysicsTest {};

// 80 m/s covers 1.6 m per default 0.02 s step, five times the wall's thickness.
TEST_F(TunnellingTest, FastSmallBodyHitsAThinWallInsteadOfPassingThrough) {
    Platform::Time::FixedDeltaTime(Platform::Time::kDefaultFixedDeltaTime);
    BoxCollider& wall = StaticBox("Wall", {0.0F, 0.0F, 10.0F}, {4.0F, 4.0F, 0.3F});
    auto& wallLog = AddContactLog(wall.GetSceneObject());
    Rigidbody& shot = DynamicSphere("Shot", Vec3::Zero(), 0.05F);
    shot.UseGravity(false);
    shot.Velocity({0.0F, 0.0F, 80.0F});

    Frames(30);
    EXPECT_LT(shot.GetTransform().Position().z, 10.0F);
    EXPECT_LT(shot.Velocity().z, 1.0F);
    ASSERT_FALSE(wallLog.Log().Entries().empty());
    EXPECT_EQ(Hooks(wallLog).front(), "CollisionEnter");
}

// A body of two parts, an arrow's shaft and its head, from several starting offsets along the
// step: Bullet sweeps only bodies of one convex shape, so these sub-step instead.
TEST_F(TunnellingTest, AFastBodyOfSeveralPartsHitsAThinWallToo) {
    Platform::Time::FixedDeltaTime(Platform::Time::kDefaultFixedDeltaTime);
    BoxCollider& wall = StaticBox("Wall", {0.0F, 0.0F, 10.0F}, {4.0F, 4.0F, 0.3F});
    auto& wallLog = AddContactLog(wall.GetSceneObject());
    for (const float offset : {0.0F, 0.4F, 0.8F, 1.2F}) {
        SCOPED_TRACE(offset);
        wallLog.Log().Clear();
        Rigidbody& arrow = DynamicBox("Arrow", {0.0F, 0.0F, offset}, {0.1F, 0.1F, 0.6F});
        SceneObject& head = Place("Head", {0.0F, 0.0F, offset + 0.35F});
        head.GetTransform().SetParent(&arrow.GetTransform());
        head.AddComponent<SphereCollider>().Radius(0.08F);
        arrow.UseGravity(false);
        arrow.Velocity({0.0F, 0.0F, 80.0F});

        Frames(30);
        EXPECT_LT(arrow.GetTransform().Position().z, 10.0F);
        EXPECT_FALSE(wallLog.Log().Entries().empty());
        Platform::Destroy(arrow.GetSceneObject());
        Frame();
    }
}

}  // namespace
}  // namespace PhysicsTests
